#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneWriter.h"
#include "engine/testing/CopyCheck.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

const std::filesystem::path kFixture = SourceDir() / "tests/fixtures/scenes/every-component.scene.json";

// The fixture holds every type the engine registers, each field set to something other than what a new
// component has, so that a field the copy loses shows as a difference.
TEST(InstantiateCopy, TheFixtureSetsEveryFieldOfEveryEngineType) {
  TestWorld world;
  const auto copies = CopyEveryRoot(world.engine(), kFixture, "", -1);
  std::map<std::string, std::vector<nlohmann::json>> seen;  // the fixture's components by type
  for (const auto& c : copies) {
    std::vector<const nlohmann::json*> stack{&c.original};
    while (!stack.empty()) {
      const nlohmann::json* o = stack.back();
      stack.pop_back();
      for (const auto& comp : o->value("components", nlohmann::json::array()))
        seen[comp["type"].get<std::string>()].push_back(comp);
      if (o->contains("children"))
        for (const auto& child : (*o)["children"]) stack.push_back(&child);
    }
  }

  // What a new component of each type writes.
  Scene defaults("Defaults", -1);
  GameObject* obj = world.engine().CreateGameObject("Defaults", nullptr, &defaults);
  for (const std::string& name : Registry::Instance().TypeNames()) {
    const TypeInfo* type = Registry::Instance().Find(name);
    if (!type->create) continue;  // a base that scene files cannot make
    SCOPED_TRACE(name);
    if (!seen.count(name)) {
      ADD_FAILURE() << "the fixture has no " << name;
      continue;
    }
    GameObject* holder = world.engine().CreateGameObject(name, &obj->transform());
    Component* fresh = Registry::Instance().Add(*holder, name);
    ASSERT_NE(fresh, nullptr);
    const nlohmann::json written = SceneWriter::Write(defaults);
    nlohmann::json plain;
    for (const auto& child : written["objects"][0]["children"])
      if (child["name"] == name) plain = child["components"][0];
    std::set<std::string> fields;
    for (const TypeInfo* t = type; t; t = t->base)
      for (const auto& f : t->fields) fields.insert(f.name);
    for (const std::string& f : fields) {
      const nlohmann::json fresh = plain.value(f, nlohmann::json());
      bool set = false;
      for (const auto& comp : seen[name]) set = set || (comp.contains(f) && comp[f] != fresh);
      EXPECT_TRUE(set) << name << "." << f << " is not set to a value of its own (new: " << fresh << ")";
    }
  }
}

// Every engine component survives Instantiate whole, the parts of the copy referring to the copy.
TEST(InstantiateCopy, EveryEngineComponentCopiesWhole) {
  TestWorld world;
  for (const auto& c : CopyEveryRoot(world.engine(), kFixture, "", -1))
    EXPECT_EQ(nlohmann::json::diff(c.original, c.copy), nlohmann::json::array())
        << "root '" << c.root << "': what the copy has instead";
}

}  // namespace
}  // namespace engine::test
