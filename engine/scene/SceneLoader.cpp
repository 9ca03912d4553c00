/*
 * Turns a scene file or scene text, with the files it includes, into a Scene in steps that can be
 * spread over frames. Planning parses the files and flattens them into plans, checking keys, ids
 * and component types; a SceneBuilder then makes the objects and sets their fields, and a last
 * stage gathers ids, lazy objects and templates. The plans point into the parsed JSON held by
 * files_ and name files by their index there, so neither may change while building goes on.
 * Problems are thrown and end in Step, which keeps the message and discards the scene.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Registry.h"
#include "engine/platform/RegularFile.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneTemplates.h"

namespace engine {

namespace {

// Progress reached at the end of each stage; they must rise, since the stages interpolate between
// neighbours.
constexpr float kPlanned = 0.1f;
constexpr float kCreated = 0.6f;
constexpr float kRead = 0.9f;
constexpr float kChecked = 0.95f;

// Leaves the load by exception, so code after a failed check may assume that the check held.
[[noreturn]] void Fail(uint32_t file, std::string pointer, std::string message) {
  throw SceneFileError{file, std::move(pointer), std::move(message)};
}

const char* const kObjectKeys = "name, id, tag, layer, active, transform, components, children";

// `pointer` gives where the vector is, only asked for when something is wrong.
template <typename Pointer>
Vector3 ReadVector(const nlohmann::json& j, uint32_t file, const Pointer& pointer) {
  if (!j.is_array() || j.size() != 3) Fail(file, pointer(), "expected [x, y, z] (three numbers)");
  float v[3];
  for (size_t i = 0; i < 3; ++i) {
    if (!j[i].is_number()) Fail(file, pointer() + "/" + std::to_string(i), "expected a number");
    const double d = j[i].get<double>();
    // A JSON number is read as a double, so 1e39 parses well but does not fit a float. The negated
    // test also catches a value that compares false with everything.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
      Fail(file, pointer() + "/" + std::to_string(i), "the number " + j[i].dump() + " is out of range");
    v[i] = static_cast<float>(d);
  }
  return Vector3(v[0], v[1], v[2]);
}

}  // namespace

// A non-empty `file` is what makes Plan read from disk instead of from the text.
SceneSource SceneSource::File(std::filesystem::path file, std::string name, int buildIndex) {
  SceneSource s;
  s.file = std::move(file);
  s.name = std::move(name);
  s.buildIndex = buildIndex;
  return s;
}

// `baseDir` is where includes in the text are looked up; when empty, Plan uses the content
// folder's "scenes".
SceneSource SceneSource::Text(std::string text, std::string defaultName, std::filesystem::path baseDir) {
  SceneSource s;
  s.text = std::move(text);
  s.defaultName = std::move(defaultName);
  s.baseDir = std::move(baseDir);
  return s;
}

SceneLoader::SceneLoader(Engine& engine, SceneSource source, std::filesystem::path contentDir)
    : engine_(engine), source_(std::move(source)), contentDir_(std::move(contentDir)) {}

SceneLoader::~SceneLoader() {
  // The builder refers to the plan and the scene; it goes first.
  builder_.reset();
  scene_.reset();
}

// The builder keeps a raw pointer to the scene, so it is dropped before ownership leaves. A second
// call gives null.
std::unique_ptr<Scene> SceneLoader::TakeScene() {
  builder_.reset();
  return std::move(scene_);
}

// With kAll the budget is never reduced, so one Step normally runs through all the stages.
bool SceneLoader::Run() {
  while (!Step(kAll)) {
  }
  return !failed();
}

// The budget counts objects made or components read. With 30 objects and a budget of 20, the first
// call only plans, the second makes 20 objects, and the third makes the other 10 and has 10 left
// for components. Returns true once the load has ended, whether well or badly.
bool SceneLoader::Step(size_t budget) {
  if (done()) return true;
  try {
    while (!done() && budget > 0) {
      switch (stage_) {
        case Stage::Plan: {
          Plan();
          // The scene can only be made after Plan, which settles its name.
          scene_ = engine_.NewScene(sceneName_, source_.buildIndex);
          // Null parent and null outer ids: a scene's roots hang under nothing and its references
          // stay within its own plan. Roots are not held either.
          builder_ = std::make_unique<SceneBuilder>(engine_, plan_, scene_.get(), nullptr, nullptr,
                                                    contentDir_, false);
          stage_ = Stage::Create;
          progress_ = kPlanned;
          // Reading and checking the files is this step's work.
          if (budget != kAll) return false;
          break;
        }
        case Stage::Create: {
          const size_t total = plan_.objects.size();
          const size_t n = std::min(budget, total - cursor_);
          builder_->CreateObjects(cursor_, cursor_ + n);
          cursor_ += n;
          // Charges at least 1, so a stage with nothing to do still uses up budget. As n is at
          // most the budget, the subtraction cannot wrap.
          if (budget != kAll) budget -= std::max<size_t>(n, 1);
          // With 50 of 100 objects made this is 0.1 + 0.5 * 0.5 = 0.35. An empty scene counts as
          // fully made, which also avoids dividing by zero.
          progress_ =
              std::max(progress_, kPlanned + (kCreated - kPlanned) *
                                                 (total ? static_cast<float>(cursor_) / total : 1.0f));
          if (cursor_ == total) {
            stage_ = Stage::Read;
            // The cursor now counts components, so it starts over.
            cursor_ = 0;
          }
          break;
        }
        case Stage::Read: {
          const size_t total = plan_.components.size();
          const size_t n = std::min(budget, total - cursor_);
          builder_->ReadFields(cursor_, cursor_ + n);
          cursor_ += n;
          if (budget != kAll) budget -= std::max<size_t>(n, 1);
          // With 10 of 40 components read this is 0.6 + 0.3 * 0.25 = 0.675.
          progress_ =
              std::max(progress_,
                       kCreated + (kRead - kCreated) * (total ? static_cast<float>(cursor_) / total : 1.0f));
          if (cursor_ == total) stage_ = Stage::Check;
          break;
        }
        case Stage::Check: {
          ids_.reserve(plan_.ids.size());
          // The plan's ids are copied into strings of their own, since the parsed text they come
          // from may go with the loader.
          for (const auto& [id, index] : plan_.ids)
            ids_.emplace(std::string(id), Ref<GameObject>(builder_->object(index)));
          for (size_t i = 0; i < plan_.objects.size(); ++i)
            if (plan_.objects[i].lazy) lazy_.emplace_back(builder_->object(i));
          // The template plans are moved away together with the files they point into; the loader
          // must not use them afterwards.
          templates_ =
              std::make_shared<SceneTemplates>(TemplateFiles(), std::move(templatePlans_), contentDir_);
          // A template problem is thrown to the handler below, so it is reported and cleaned up
          // like any other. The ids must be gathered first, because templates may refer to the
          // scene's objects.
          if (auto problem = templates_->Check(engine_, ids_)) throw *problem;
          progress_ = kChecked;
          stage_ = Stage::Done;
          if (budget != kAll) --budget;
          break;
        }
        case Stage::Done:
        case Stage::Failed:
          break;
      }
    }
  } catch (const SceneFileError& e) {
    // The error carries only a file number; files_ turns it into a name for the message.
    error_ = FormatSceneError(e, files_);
  } catch (const std::exception& e) {
    // Errors without a place in a file name the first file opened, or the source itself when
    // nothing was opened yet.
    error_ = "scene '" + (files_.empty() ? source_.display : files_.front()->display) + "': " + e.what();
  }
  // Reached on the way out of every failing stage; the stage test keeps the clean-up from running
  // twice.
  if (!error_.empty() && stage_ != Stage::Failed) {
    stage_ = Stage::Failed;
    // Nothing made here has run a hook: the scene never ran and the template trials were scratch scenes.
    builder_.reset();
    scene_.reset();
    ids_.clear();
    templates_.reset();
  }
  return done();
}

// Returns the file's index in files_, which the plans store in place of a path. When `text` is
// given it is parsed directly and nothing is read from disk.
uint32_t SceneLoader::OpenFile(const std::filesystem::path& path, std::filesystem::path dir,
                               std::string display, const std::string* text) {
  auto file = std::make_shared<SceneFile>();
  file->path = path;
  file->display = std::move(display);
  const auto index = static_cast<uint32_t>(files_.size());
  // Registered before reading, so that a failure to read or parse can already name the file by its
  // index. fileDirs_ grows in step with files_.
  files_.push_back(file);
  fileDirs_.push_back(std::move(dir));
  std::string content;
  if (!text) {
    std::string why;
    if (!ReadRegularFile(path, kMaxSceneFileBytes, content, why))
      Fail(index, {}, "cannot read the file: " + why + includedBy_);
    text = &content;
  }
  JsonTextProblem problem;
  if (!ParseJsonText(*text, file->doc, problem)) Fail(index, {}, problem.Describe() + includedBy_);
  return index;
}

std::string SceneLoader::DisplayPath(const std::filesystem::path& path) const {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec).lexically_normal();
  if (!contentDir_.empty() && !ec) {
    const std::filesystem::path content = std::filesystem::absolute(contentDir_, ec).lexically_normal();
    const std::filesystem::path rel = full.lexically_relative(content);
    // A relative path that starts with ".." leads out of the content folder. Below, a content path
    // with a trailing slash has an empty filename, so the folder's name is taken from its parent
    // path.
    if (!ec && !rel.empty() && *rel.begin() != "..")
      return ((content.filename().empty() ? content.parent_path().filename() : content.filename()) / rel)
          .generic_string();
  }
  return path.lexically_normal().generic_string();
}

void SceneLoader::Plan() {
  uint32_t root;
  std::error_code ec;
  if (source_.file.empty()) {
    const std::filesystem::path dir = source_.baseDir.empty() ? contentDir_ / "scenes" : source_.baseDir;
    root = OpenFile({}, dir, source_.display, &source_.text);
    // Text has no path, but an empty entry keeps includeStack_ and includeStackFiles_ the same
    // length; the circular include message uses one's position to index the other.
    includeStack_.emplace_back();
  } else {
    root = OpenFile(source_.file, source_.file.parent_path(), DisplayPath(source_.file), nullptr);
    // Stored in canonical form, because PlanIncludes compares canonical paths.
    includeStack_.push_back(std::filesystem::weakly_canonical(source_.file, ec));
    planned_.insert(includeStack_.back());
  }
  includeStackFiles_.push_back(root);
  // The name is chosen in this order: the source's name, the file's own "name", the default name,
  // and last the file name. PlanFile refuses a file whose name differs from the source's.
  sceneName_ = source_.name;
  PlanFile(root, true);
  PlanLazy();
  if (sceneName_.empty()) {
    if (!source_.defaultName.empty()) {
      sceneName_ = source_.defaultName;
    } else {
      // "Gameplay.scene.json" is the scene "Gameplay".
      std::filesystem::path stem = source_.file.stem();
      // The first stem only removes ".json"; the second is taken just for ".scene", so
      // "Level.json" gives "Level" as well.
      if (stem.extension() == ".scene") stem = stem.stem();
      sceneName_ = stem.string();
    }
  }
}

void SceneLoader::PlanFile(uint32_t file, bool isScene) {
  // This reference stays valid while includes add files, because files_ holds pointers to the
  // files and not the files themselves.
  const nlohmann::json& doc = files_[file]->doc;
  if (!doc.is_object()) Fail(file, {}, "expected an object {\"objects\": [...]} at the top of the file");
  const nlohmann::json* objects = nullptr;
  const nlohmann::json* templates = nullptr;
  const nlohmann::json* includes = nullptr;
  // The sections are only collected here and planned below in a fixed order, so the order of keys
  // in the file does not matter: objects, then templates, then includes.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    // In an included file "name" falls through to the unknown key error, since only the scene's
    // main file may name the scene.
    if (key == "name" && isScene) {
      if (!v.is_string() || v.get_ref<const std::string&>().empty())
        Fail(file, "/name", "expected the scene's name");
      const std::string& name = v.get_ref<const std::string&>();
      if (!source_.name.empty() && name != source_.name)
        Fail(file, "/name", "the file names the scene '" + name + "', the build list '" + source_.name + "'");
      sceneName_ = name;
    } else if (key == "objects") {
      if (!v.is_array()) Fail(file, "/objects", "expected an array of objects");
      objects = &v;
    } else if (key == "templates") {
      if (!v.is_object()) Fail(file, "/templates", "expected an object of named templates {\"Name\": {...}}");
      templates = &v;
    } else if (key == "include") {
      if (!v.is_array()) Fail(file, "/include", "expected an array of file names");
      includes = &v;
    } else if (key == "lazy") {
      if (!v.is_array()) Fail(file, "/lazy", "expected an array of object ids");
      // Only noted for now; an id in the list may belong to a file that is not planned yet.
      lazyLists_.push_back(LazyEntry{file, &v});
    } else {
      Fail(file, PointerStep(key),
           "unknown key '" + key + "' (" + (isScene ? "name, " : "") + "include, lazy, objects, templates)");
    }
  }
  if (objects)
    for (size_t i = 0; i < objects->size(); ++i)
      PlanObject(plan_, (*objects)[i], file, -1, static_cast<uint32_t>(i), 1);
  if (templates) {
    for (auto it = templates->begin(); it != templates->end(); ++it) {
      const std::string& name = it.key();
      // Template names are shared by all files of the scene, so a clash between an included file
      // and its includer is refused too.
      if (auto seen = templateFiles_.find(name); seen != templateFiles_.end())
        Fail(file, "/templates" + PointerStep(name),
             "a template '" + name + "' is also defined in '" + files_[seen->second]->display + "'");
      templateFiles_.emplace(name, file);
      templatePlans_.emplace_back();
      // Each template gets a plan of its own, and with it its own ids: two templates may use the
      // same id, and the scene's "lazy" lists cannot name an object inside a template.
      ScenePlan& plan = templatePlans_.back();
      plan.templateName = name;
      PlanObject(plan, it.value(), file, -1, 0, 1);
    }
  }
  // Comes last, so a file's own objects precede those of the files it includes.
  if (includes) PlanIncludes(file, *includes);
}

void SceneLoader::PlanIncludes(uint32_t file, const nlohmann::json& includes) {
  for (size_t i = 0; i < includes.size(); ++i) {
    const std::string pointer = "/include/" + std::to_string(i);
    const nlohmann::json& entry = includes[i];
    if (!entry.is_string() || entry.get_ref<const std::string&>().empty())
      Fail(file, pointer, "expected a file name");
    const std::filesystem::path name = entry.get_ref<const std::string&>();
    // Relative names start from the including file's folder, so "b.json" named in
    // scenes/parts/a.json means scenes/parts/b.json.
    const std::filesystem::path full = name.is_absolute() ? name : fileDirs_[file] / name;
    std::error_code ec;
    // Different spellings of one path, such as "x.json" and "../scenes/x.json", must compare equal
    // in both checks below.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(full, ec);
    // Must come before the planned_ test: files on the stack are in planned_ too, so a circle
    // would otherwise be skipped without a message. If A includes B and B includes A, the message
    // reads "A -> B -> A".
    auto seen = std::find(includeStack_.begin(), includeStack_.end(), canonical);
    if (seen != includeStack_.end()) {
      std::string chain;
      for (size_t k = static_cast<size_t>(seen - includeStack_.begin()); k < includeStackFiles_.size(); ++k)
        chain += files_[includeStackFiles_[k]]->display + " -> ";
      Fail(file, pointer, "circular include: " + chain + DisplayPath(full));
    }
    // A file reached twice (two levels sharing a piece, say) adds its objects once, where it came first;
    // planning it again would repeat its ids and, through a chain of such files, take exponential time.
    if (!planned_.insert(canonical).second) continue;
    // Tested here so that the error points at the include entry that names the file.
    if (const std::string why = WhyNotReadable(full, kMaxSceneFileBytes); !why.empty())
      Fail(file, pointer, "cannot open '" + name.generic_string() + "' (" + DisplayPath(full) + "): " + why);
    // Added to messages from OpenFile about the included file. It is cleared right after, so that
    // later errors do not carry it.
    includedBy_ = " (included by '" + files_[file]->display + "' at " + pointer + ")";
    const uint32_t included = OpenFile(full, full.parent_path(), DisplayPath(full), nullptr);
    includedBy_.clear();
    // Both stacks are pushed and popped together. A throw skips the pops, which does no harm
    // because it ends the load.
    includeStack_.push_back(canonical);
    includeStackFiles_.push_back(included);
    PlanFile(included, false);
    includeStack_.pop_back();
    includeStackFiles_.pop_back();
  }
}

// Adds the object, then its components, then its children, depth first. A with children B and C,
// where B has a child D, is stored as A 0, B 1, D 2, C 3, so each parent precedes its children as
// CreateObjects needs.
void SceneLoader::PlanObject(ScenePlan& plan, const nlohmann::json& node, uint32_t file, int32_t parent,
                             uint32_t slot, size_t depth) {
  const auto index = static_cast<uint32_t>(plan.objects.size());
  {
    ObjectPlan o;
    o.node = &node;
    o.parent = parent;
    o.slot = slot;
    o.file = file;
    // Stored before any check, because PointerOf needs the entry to describe where an error is.
    plan.objects.push_back(o);
  }
  if (!node.is_object()) Fail(file, plan.PointerOf(index), "expected an object {\"name\": ...}");
  // Roots have depth 1; the limit bounds the recursion below.
  if (depth > kMaxObjectDepth)
    Fail(file, plan.PointerOf(index),
         "objects nest more than " + std::to_string(kMaxObjectDepth) + " deep (children of children ...)");
  const nlohmann::json* components = nullptr;
  const nlohmann::json* children = nullptr;
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    auto where = [&] { return plan.PointerOf(index) + PointerStep(key); };
    // Fetched by index on each pass. Such a reference must not be kept across the recursion below,
    // which grows the vector.
    ObjectPlan& o = plan.objects[index];
    if (key == "name") {
      if (!v.is_string()) Fail(file, where(), "expected a name, got " + std::string(v.type_name()));
      // Name, id and tag are kept as pointers into the parsed file, not as copies.
      o.name = &v.get_ref<const std::string&>();
    } else if (key == "id") {
      if (!v.is_string()) Fail(file, where(), "expected an id, got " + std::string(v.type_name()));
      const std::string& id = v.get_ref<const std::string&>();
      // "door" is a valid id and is referred to as "@door"; "@door" and "door:1" are refused.
      if (id.empty() || id[0] == '@' || id.find(':') != std::string::npos)
        Fail(file, where(), "an id is a non-empty name without '@' or ':' (references add the '@')");
      // The first object keeps the id; its entry supplies the other place named in the message.
      auto [at, added] = plan.ids.emplace(std::string_view(id), index);
      if (!added) {
        const ObjectPlan& first = plan.objects[at->second];
        Fail(file, where(),
             "duplicate id '" + id + "' (also at '" + files_[first.file]->display + "' " +
                 plan.PointerOf(at->second) + ")");
      }
      o.id = &id;
    } else if (key == "tag") {
      if (!v.is_string()) Fail(file, where(), "expected a tag, got " + std::string(v.type_name()));
      o.tag = &v.get_ref<const std::string&>();
    } else if (key == "layer") {
      // Both ends are allowed, so 0 and 31 pass and 32 does not. A number written as 1.0 is not an
      // integer and is refused.
      if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 31)
        Fail(file, where(), "expected a layer number from 0 to 31");
      o.layer = v.get<int>();
    } else if (key == "active") {
      if (!v.is_boolean()) Fail(file, where(), "expected true or false, got " + std::string(v.type_name()));
      o.active = v.get<bool>();
    } else if (key == "transform") {
      if (!v.is_object()) Fail(file, where(), "expected {\"position\": [x, y, z], ...}");
      for (auto t = v.begin(); t != v.end(); ++t) {
        auto at = [&] { return where() + PointerStep(t.key()); };
        if (t.key() == "position")
          o.position = ReadVector(t.value(), file, at);
        else if (t.key() == "rotation")
          o.rotation = Quaternion::Euler(ReadVector(t.value(), file, at));
        else if (t.key() == "scale")
          o.scale = ReadVector(t.value(), file, at);
        else
          Fail(file, at(), "unknown key '" + t.key() + "' (position, rotation, scale)");
      }
    } else if (key == "components") {
      if (!v.is_array()) Fail(file, where(), "expected an array of components");
      // Only remembered here, like the children: they are planned after the loop, whatever the
      // order of the keys.
      components = &v;
    } else if (key == "children") {
      if (!v.is_array()) Fail(file, where(), "expected an array of objects");
      children = &v;
    } else {
      Fail(file, where(), "unknown key '" + key + "' (" + kObjectKeys + ")");
    }
  }
  // Components before children, so that the plan's components follow the order the objects are made in.
  plan.objects[index].firstComponent = static_cast<uint32_t>(plan.components.size());
  if (components) PlanComponents(plan, index, *components);
  // With 5 components in the plan before and 7 after, the object gets firstComponent 5 and
  // componentCount 2. An object without components gets a count of 0.
  plan.objects[index].componentCount =
      static_cast<uint32_t>(plan.components.size()) - plan.objects[index].firstComponent;
  if (children)
    for (size_t i = 0; i < children->size(); ++i)
      PlanObject(plan, (*children)[i], file, static_cast<int32_t>(index), static_cast<uint32_t>(i),
                 depth + 1);
}

void SceneLoader::PlanComponents(ScenePlan& plan, uint32_t object, const nlohmann::json& list) {
  const uint32_t file = plan.objects[object].file;
  for (size_t k = 0; k < list.size(); ++k) {
    const nlohmann::json& node = list[k];
    auto where = [&] { return plan.PointerOf(object) + "/components/" + std::to_string(k); };
    if (!node.is_object()) Fail(file, where(), "expected a component {\"type\": \"Name\", ...}");
    // Looked up ahead of the other keys, since the type decides which fields are known.
    auto typeIt = node.find("type");
    if (typeIt == node.end()) Fail(file, where(), "missing \"type\"");
    if (!typeIt->is_string()) Fail(file, where() + "/type", "expected a component type name");
    const TypeEntry* entry = TypeFor(typeIt->get_ref<const std::string&>());
    if (!entry)
      Fail(file, where() + "/type", "unknown component type '" + typeIt->get_ref<const std::string&>() + "'");
    // A registered type without a create function cannot be built, so it is refused here and
    // CreateObjects can call create without testing it.
    if (!entry->type->create)
      Fail(file, where() + "/type", "a " + entry->type->name + " cannot be made from a scene file");
    ComponentPlan c;
    c.type = entry->type;
    c.object = object;
    c.slot = static_cast<uint32_t>(k);
    c.firstField = static_cast<uint32_t>(plan.fields.size());
    // A component's fields lie next to each other in plan.fields: if the first component has 2
    // fields and the second 3, the second starts at 2 with a count of 3.
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& key = it.key();
      if (key == "type") continue;
      auto f = entry->fields.find(key);
      if (f != entry->fields.end()) {
        plan.fields.push_back(FieldPlan{f->second, &it.value(), &key});
      } else if (key == "enabled") {
        // A null field marks the built-in "enabled" switch, which ReadFields sets on a Behaviour.
        // A type's own field called "enabled" is found first and wins.
        plan.fields.push_back(FieldPlan{nullptr, &it.value(), &key});
      } else {
        std::vector<std::string_view> known;
        for (const auto& [name, info] : entry->fields) known.push_back(name);
        std::sort(known.begin(), known.end());
        std::string list = known.empty() ? "it has none" : "fields:";
        for (size_t i = 0; i < known.size(); ++i) list += (i ? ", " : " ") + std::string(known[i]);
        Fail(file, where() + PointerStep(key),
             entry->type->name + " has no field '" + key + "' (" + list + ")");
      }
    }
    c.fieldCount = static_cast<uint32_t>(plan.fields.size()) - c.firstField;
    plan.components.push_back(c);
  }
}

SceneFiles SceneLoader::TemplateFiles() const {
  // The templates are built from their files' JSON as long as the scene runs; the other files are only named
  // in messages, so their parsed text, by far the larger part, goes with the loader.
  std::vector<bool> needed(files_.size(), false);
  // A template's objects all come from the one file that defines it, so that file's JSON is all
  // its plan points into.
  for (const auto& [name, file] : templateFiles_) needed[file] = true;
  SceneFiles kept;
  kept.reserve(files_.size());
  for (size_t i = 0; i < files_.size(); ++i) {
    if (needed[i]) {
      kept.push_back(files_[i]);
      continue;
    }
    auto named = std::make_shared<SceneFile>();
    // A file whose JSON is dropped still keeps its place in the list, because the template plans
    // refer to files by number.
    named->path = files_[i]->path;
    named->display = files_[i]->display;
    kept.push_back(std::move(named));
  }
  return kept;
}

// Checks each id against the scene's plan and marks the object; CreateObjects then holds its
// children and the check stage lists it in lazy_. Naming an id twice only sets the mark again.
void SceneLoader::PlanLazy() {
  // Once every file is planned, so that a list may name objects of any file of the scene.
  for (const LazyEntry& entry : lazyLists_) {
    for (size_t i = 0; i < entry.list->size(); ++i) {
      const std::string pointer = "/lazy/" + std::to_string(i);
      const nlohmann::json& id = (*entry.list)[i];
      if (!id.is_string())
        Fail(entry.file, pointer, "expected an object id, got " + std::string(id.type_name()));
      const auto it = plan_.ids.find(id.get_ref<const std::string&>());
      if (it == plan_.ids.end())
        Fail(entry.file, pointer, "no object with id '" + id.get_ref<const std::string&>() + "'");
      plan_.objects[it->second].lazy = true;
    }
  }
}

// Builds a type's table of fields once per loader, as many components share a type. Returns null
// for an unknown name.
const SceneLoader::TypeEntry* SceneLoader::TypeFor(std::string_view name) {
  auto it = types_.find(name);
  if (it != types_.end()) return it->second.get();
  const TypeInfo* type = Registry::Instance().Find(name);
  std::unique_ptr<TypeEntry> entry;
  if (type) {
    entry = std::make_unique<TypeEntry>();
    entry->type = type;
    // A type's own field hides a base type's field of the same name, as FindField does.
    for (const TypeInfo* t = type; t; t = t->base)
      for (const auto& f : t->fields) entry->fields.emplace(std::string_view(f.name), &f);
  }
  const TypeEntry* raw = entry.get();
  // Unknown names are stored as well, with a null entry. The raw pointer was taken before the move
  // and stays valid, since the table owns the entry on the heap.
  types_.emplace(name, std::move(entry));
  return raw;
}

}  // namespace engine
