/*
 * Feeds the loader a table of broken scenes and checks that each is refused with one message
 * naming the place, while the scene already running stays as it was. Each row holds a scene text
 * and a piece of the message it must give, and becomes a test of its own with a world of its own.
 * The test body first loads a small good scene, then the broken one over it, and compares what can
 * be seen of the good scene before and after. Hooks are watched through the static
 * Tracker::journal, which has to be cleared between the two loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SceneTestTypes.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// Passed along with each broken text as the folder its relative includes start from. The include
// rows depend on it: "includes/loop_a.json" has to be found before its circle can be reported.
const std::filesystem::path kFixtures = (engine::SourceDir() / "tests") / "fixtures" / "scenes";

// One object with a name, an id and a tracker, so that the test can check lookup by name, lookup
// by id and hooks on the same object.
constexpr const char* kPrevious = R"({
  "name": "Previous",
  "objects": [{"name": "Keeper", "id": "keeper", "components": [{"type": "Tracker", "label": "keeper"}]}]
})";

// The name also becomes part of the GoogleTest test name, so it must be unique in the table and
// hold only letters, digits and underscores.
struct BrokenCase {
  const char* name;
  // Owns its text, because the row for deep nesting builds its scene at start-up and a plain
  // pointer into that temporary would dangle.
  std::string json;
  std::string fragment;  // what the message must hold, pointer included
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// output would show the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

// Objects nested `depth` deep, each the only child of the one above.
std::string NestedObjects(size_t depth) {
  // A depth of 2 gives {"objects": [{"name": "Broken", "children": [{"name": "Broken", "children":
  // []}]}]}.
  std::string text = R"({"objects": [)";
  for (size_t i = 0; i < depth; ++i) text += R"({"name": "Broken", "children": [)";
  // Each pass closes one children array and its object, so the count must equal that of the
  // opening loop. The return then closes the objects array and the scene.
  for (size_t i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

// Every broken object is named "Broken" and its trackers "broken", so a hook that ran on one shows.
const BrokenCase kCases[] = {
    {"SyntaxErrorGivesLineAndColumn", "{\n  \"objects\": [\n    {\"name\": \"Broken\",,}\n  ]\n}",
     "scene '<text>': line 3, column 23: syntax error"},
    {"TopLevelMustBeAnObject", "[1, 2]", "scene '<text>': expected an object {\"objects\": [...]}"},
    {"UnknownKeyAtTheTop", R"({"objcts": []})", "scene '<text>': /objcts: unknown key 'objcts'"},
    {"ObjectThatIsNotAnObject", R"({"objects": [{"name": "Broken"}, 3]})",
     "scene '<text>': /objects/1: expected an object"},
    {"UnknownKeyInAnObject", R"({"objects": [{"name": "Broken", "colour": [1, 0, 0]}]})",
     "scene '<text>': /objects/0/colour: unknown key 'colour' (name, id, tag"},
    {"UnknownKeyInATransform", R"({"objects": [{"name": "Broken", "transform": {"pos": [1, 2, 3]}}]})",
     "scene '<text>': /objects/0/transform/pos: unknown key 'pos' (position, rotation, scale)"},
    {"ShortPosition", R"({"objects": [{"name": "Broken", "transform": {"position": [1, 2]}}]})",
     "scene '<text>': /objects/0/transform/position: expected [x, y, z]"},
    {"RotationWithAText", R"({"objects": [{"name": "Broken", "transform": {"rotation": [0, "90", 0]}}]})",
     "scene '<text>': /objects/0/transform/rotation/1: expected a number"},
    {"LayerOutOfRange", R"({"objects": [{"name": "Broken", "layer": 32}]})",
     "scene '<text>': /objects/0/layer: expected a layer number from 0 to 31"},
    {"ActiveThatIsNotABoolean", R"({"objects": [{"name": "Broken", "active": 1}]})",
     "scene '<text>': /objects/0/active: expected true or false"},
    {"IdWithTheReferenceMark", R"({"objects": [{"name": "Broken", "id": "@a"}]})",
     "scene '<text>': /objects/0/id: an id is a non-empty name without '@' or ':'"},
    {"UnknownComponentType",
     R"({"objects": [{"name": "Broken", "components": [{"type": "Tracker", "label": "broken"}, {"type": "Trakker"}]}]})",
     "scene '<text>': /objects/0/components/1/type: unknown component type 'Trakker'"},
    {"ComponentWithoutType", R"({"objects": [{"name": "Broken", "components": [{"label": "x"}]}]})",
     "scene '<text>': /objects/0/components/0: missing \"type\""},
    {"UnknownFieldListsTheKnownOnes",
     R"({"objects": [{"name": "Broken", "components": [{"type": "Tracker", "label": "broken", "targte": null}]}]})",
     "scene '<text>': /objects/0/components/0/targte: Tracker has no field 'targte' (fields: label, peer, "
     "target)"},
    {"WrongValueType",
     R"({"objects": [{"name": "Broken", "components": [{"type": "Tracker", "label": "broken"}, {"type": "AllKinds", "count": "three"}]}]})",
     "scene '<text>': /objects/0/components/1/count: expected a whole number, got string"},
    {"WrongValueInsideAnArray",
     R"({"objects": [{"name": "Broken", "components": [{"type": "AllKinds", "steps": [1, 2, 2.5]}]}]})",
     "scene '<text>': /objects/0/components/0/steps/2: expected a whole number"},
    {"UnknownEnumValue",
     R"({"objects": [{"name": "Broken", "components": [{"type": "AllKinds", "speed": "Warp"}]}]})",
     "scene '<text>': /objects/0/components/0/speed: unknown value 'Warp' (one of: Stop, Slow, Fast)"},
    {"ValueRefusedBySetter",
     R"({"objects": [{"name": "Broken", "components": [{"type": "Gauge", "level": -1}]}]})",
     "scene '<text>': /objects/0/components/0/level: a level cannot be negative"},
    {"EnabledOnAComponentThatIsNoBehaviour",
     R"({"objects": [{"name": "Broken", "components": [{"type": "Marker", "enabled": false}]}]})",
     "scene '<text>': /objects/0/components/0/enabled: Marker is not a behaviour"},
    {"EnabledThatIsNotABoolean",
     R"({"objects": [{"name": "Broken", "components": [{"type": "Tracker", "enabled": "no"}]}]})",
     "scene '<text>': /objects/0/components/0/enabled: expected true or false, got string"},
    {"DanglingObjectReferenceDeepInAList",
     R"({"objects": [
          {"name": "Broken", "id": "a", "components": [{"type": "Tracker", "label": "broken"}]},
          {"name": "Broken", "children": [{"name": "Broken", "components": [
            {"type": "AllKinds", "onHit": [{"target": "@a", "method": "Ping"}, {"target": "@tilt", "method": "Ping"}]}]}]}]})",
     "scene '<text>': /objects/1/children/0/components/0/onHit/1/target: no object with id '@tilt'"},
    {"ComponentReferenceToAnObjectWithoutThatType",
     R"({"objects": [{"name": "Broken", "id": "b", "components": [{"type": "AllKinds", "tracker": "@b:Tracker"}]}]})",
     "scene '<text>': /objects/0/components/0/tracker: object 'Broken' has no Tracker"},
    {"ObjectReferenceWithoutTheMark",
     R"({"objects": [{"name": "Broken", "id": "b", "components": [{"type": "Tracker", "target": "b"}]}]})",
     "scene '<text>': /objects/0/components/0/target: expected a reference \"@id\""},
    {"DuplicateIdNamesBothPlaces",
     R"({"objects": [{"name": "Broken", "id": "one"}, {"name": "Broken", "children": [{"name": "Broken", "id": "one"}]}]})",
     "scene '<text>': /objects/1/children/0/id: duplicate id 'one' (also at '<text>' /objects/0)"},
    {"DuplicateIdAcrossAnInclude",
     R"({"include": ["includes/dup_part.json"], "objects": [{"name": "Broken", "id": "one"}]})",
     "dup_part.json': /objects/0/id: duplicate id 'one' (also at '<text>' /objects/0)"},
    {"MissingInclude", R"({"include": ["includes/nowhere.json"], "objects": [{"name": "Broken"}]})",
     "scene '<text>': /include/0: cannot open 'includes/nowhere.json'"},
    {"CircularInclude", R"({"include": ["includes/loop_a.json"]})",
     "loop_b.json': /include/0: circular include: "},
    {"ErrorInsideAnIncludeNamesThatFile", R"({"include": ["includes/bad_part.json"]})",
     "bad_part.json': /objects/0/components/1/count: expected a whole number, got string"},
    {"SyntaxErrorInsideAnInclude", R"({"include": ["includes/syntax_part.json"]})",
     "syntax_part.json': line 3, column 26: syntax error"},
    {"IncludeThatIsNotAText", R"({"include": [7]})", "scene '<text>': /include/0: expected a file name"},
    {"IncludeOfAFolder", R"({"include": ["includes/parts"], "objects": [{"name": "Broken"}]})",
     "scene '<text>': /include/0: cannot open 'includes/parts' ("},
    {"IncludeOfAFileThatIsNoSceneNamesWhoIncludedIt", R"({"include": ["includes/not_a_scene.txt"]})",
     "not_a_scene.txt': line 1, column 1: syntax error while parsing value - invalid literal; last read: 'r' "
     "(included by '<text>' at /include/0)"},
    {"NumberTooBigForADoubleGivesThePlace",
     "{\n  \"objects\": [\n    {\"name\": \"Broken\", \"transform\": {\"position\": [1e400, 0, 0]}}\n  ]\n}",
     "scene '<text>': line 3, column 51: number overflow parsing '1e400'"},
    {"PositionTooBigForAFloat",
     R"({"objects": [{"name": "Broken", "transform": {"position": [0, 1e300, 0]}}]})",
     "scene '<text>': /objects/0/transform/position/1: the number 1e+300 is out of range"},
    {"WholeNumberFieldGivenTooBigAFloat",
     R"({"objects": [{"name": "Broken", "components": [{"type": "AllKinds", "count": 1e20}]}]})",
     "scene '<text>': /objects/0/components/0/count: the number 1e+20 is out of range for a whole number"},
    {"WholeNumberFieldGivenTooBigAnInteger",
     R"({"objects": [{"name": "Broken", "components": [{"type": "AllKinds", "steps": [1, 4294967297]}]}]})",
     "scene '<text>': /objects/0/components/0/steps/1: the number 4294967297 is out of range for a whole "
     "number"},
    {"FloatFieldGivenTooBigANumber",
     R"({"objects": [{"name": "Broken", "components": [{"type": "AllKinds", "ratio": -1e39}]}]})",
     "scene '<text>': /objects/0/components/0/ratio: the number -1e+39 is out of range for a float"},
    {"ObjectsNestedTooDeep", NestedObjects(20000),
     "scene '<text>': /objects/0" +
         [] {
           std::string p;
           // "/objects/0" is at depth 1 and the loop adds 256 steps down, so the pointer names the
           // object at depth 257, the first one over the limit. The scene goes on to 20000 levels,
           // yet the message must stop at this one.
           for (int i = 1; i < 257; ++i) p += "/children/0";
           return p;
         }() +
         ": objects nest more than 256 deep"},
    {"DanglingReferenceInATemplate",
     R"({"objects": [{"name": "Broken", "components": [{"type": "Tracker", "label": "broken"}]}],
         "templates": {"Bullet": {"components": [{"type": "Tracker", "label": "broken", "target": "@ghost"}]}}})",
     "scene '<text>': /templates/Bullet/components/0/target: no object with id '@ghost'"},
    {"TemplateNameEscapedInThePointer",
     R"({"templates": {"fx/smoke": {"children": [{"name": "Broken", "colour": 1}]}}})",
     "scene '<text>': /templates/fx~1smoke/children/0/colour: unknown key 'colour'"},
};

// Holds nothing; it only carries the row. The world is made in the test body.
class BrokenScene : public ::testing::TestWithParam<BrokenCase> {};

// Covers both halves of a refusal: the message (returned, logged once) and the absence of side
// effects (active scene, objects, ids, hooks).
TEST_P(BrokenScene, StopsWithOneMessageAndLeavesTheRunningSceneAsItWas) {
  const BrokenCase& c = GetParam();
  TestWorld world(RegisterSceneTestTypes);
  // The journal is static, so entries from tests run earlier in the same process would still be in
  // it.
  Tracker::journal.clear();
  ASSERT_EQ(world.LoadSceneText(kPrevious), std::nullopt);
  // Lets the keeper have its Start now. Otherwise Start would come in the step at the end of the
  // test and look like a hook caused by the broken load.
  world.Step();
  // The address is kept, not just the name, so that a keeper destroyed and made again can be told
  // from one left alone.
  GameObject* keeper = GameObject::Find("Keeper");
  ASSERT_NE(keeper, nullptr);
  Tracker::journal.clear();
  // Marks where the log stands, so that the count below covers just the lines written by the
  // broken load.
  const size_t logged = world.log().size();

  const auto error = world.LoadSceneText(c.json, kFixtures);

  // Fatal on failure, since the lines below dereference the error.
  ASSERT_TRUE(error.has_value());
  // Only a part is compared, because messages about included files hold a path that depends on
  // where the sources lie. Those rows begin their fragment at the file name, as in
  // "bad_part.json': ...".
  EXPECT_THAT(*error, HasSubstr(c.fragment));
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix. It matters for the include rows, whose fragments begin in the middle of the path.
  EXPECT_EQ(error->rfind("scene '", 0), 0u) << *error;
  // Counts the lines that begin with "error: " from the mark onwards; the cast gives the iterator
  // the signed offset it works with.
  const auto errors =
      std::count_if(world.log().begin() + static_cast<std::ptrdiff_t>(logged), world.log().end(),
                    [](const std::string& l) { return l.rfind("error: ", 0) == 0; });
  // One mistake gives one message: a loader that went on and reported follow-up errors would fail
  // here.
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(world.Logged("error: " + *error));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Previous");
  // Lookup by name and lookup by id are checked separately, as a load could disturb one and leave
  // the other.
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(SceneManager::Current()->FindById("keeper"), keeper);
  // An object made before the error was met must not stay behind where it can be found.
  EXPECT_EQ(GameObject::Find("Broken"), nullptr);
  // Neither the running scene's teardown nor any hook of a half-made object.
  EXPECT_TRUE(Tracker::journal.empty()) << Tracker::journal.front();
  // A further frame brings out anything put off, such as a Start queued for a half-made object.
  // The keeper has had its own Start, so the journal must stay empty. The front() in the message
  // is evaluated only when the check fails, which means there is an entry to show.
  world.Step();
  EXPECT_TRUE(Tracker::journal.empty()) << Tracker::journal.front();
}

// Names each test after its row, so a failure reads as SceneLoader/BrokenScene with the case name
// at the end instead of an index.
INSTANTIATE_TEST_SUITE_P(SceneLoader, BrokenScene, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
