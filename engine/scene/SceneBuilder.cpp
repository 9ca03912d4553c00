/*
 * Turns a plan into live objects by walking its flat arrays. CreateObjects appends to objects_ and
 * components_ in plan order, so position i in either is entry i of the plan; ReadFields,
 * ResolveObject and ActivateRoots rely on that match. Field readers call back into ResolveObject
 * through the builder, which is why the objects must exist before fields are read.
 */
#include "engine/scene/SceneBuilder.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace engine {

SceneBuilder::SceneBuilder(Engine& engine, const ScenePlan& plan, Scene* scene, Transform* parent,
                           const SceneIds* outer, std::filesystem::path assetRoot, bool holdRoots)
    : engine_(engine),
      plan_(plan),
      scene_(scene),
      parent_(parent),
      outer_(outer),
      assetRoot_(std::move(assetRoot)),
      holdRoots_(holdRoots) {
  objects_.reserve(plan.objects.size());
  components_.reserve(plan.components.size());
}

// Ranges must follow on from each other starting at 0, since objects are appended and not stored
// by index.
void SceneBuilder::CreateObjects(size_t from, size_t to) {
  static const std::string kDefaultName = "GameObject";
  for (size_t i = from; i < to; ++i) {
    const ObjectPlan& p = plan_.objects[i];
    const bool root = p.parent < 0;
    // A parent comes earlier in the plan than its children, so its entry in objects_ is already
    // filled.
    Transform* parent = root ? parent_ : &objects_[static_cast<size_t>(p.parent)]->transform();
    // A nameless root of a template takes the template's name; other nameless objects get the
    // default.
    const std::string& name =
        p.name ? *p.name : (root && !plan_.templateName.empty() ? plan_.templateName : kDefaultName);
    GameObject* obj = engine_.CreateGameObject(name, parent, scene_);
    objects_.push_back(obj);
    // Only roots are held back; children get their own setting now, and an inactive root keeps
    // them from being active in the hierarchy.
    obj->SetActive(root && holdRoots_ ? false : p.active);
    if (p.lazy) obj->HoldChildren();
    if (p.tag) obj->SetTag(*p.tag);
    if (p.layer != 0) obj->SetLayer(p.layer);
    Transform& t = obj->transform();
    t.SetLocalPosition(p.position);
    t.SetLocalRotation(p.rotation);
    t.SetLocalScale(p.scale);
    for (uint32_t k = 0; k < p.componentCount; ++k) {
      const ComponentPlan& c = plan_.components[p.firstComponent + k];
      try {
        components_.push_back(obj->AddComponent(c.type->create(), c.type->hookMask));
      } catch (const std::exception& e) {
        throw SceneFileError{p.file, plan_.PointerOfComponent(p.firstComponent + k),
                             "cannot make a " + c.type->name + ": " + e.what()};
      }
    }
  }
}

void SceneBuilder::ReadFields(size_t from, size_t to) {
  for (size_t k = from; k < to; ++k) {
    const ComponentPlan& c = plan_.components[k];
    Component& component = *components_[k];
    for (uint32_t f = 0; f < c.fieldCount; ++f) {
      const FieldPlan& field = plan_.fields[c.firstField + f];
      try {
        if (field.field) {
          field.field->read(component, *field.value, *this);
        } else {
          auto* b = dynamic_cast<Behaviour*>(&component);
          if (!b) throw FieldError(c.type->name + " is not a behaviour and has no field 'enabled'");
          if (!field.value->is_boolean())
            throw FieldError("expected true or false, got " + std::string(field.value->type_name()));
          b->SetEnabled(field.value->get<bool>());
        }
      } catch (const FieldError& e) {
        // The error's `where` is the place inside the field's value, so it is appended after the
        // pointer to the field.
        throw SceneFileError{
            plan_.objects[c.object].file,
            plan_.PointerOfComponent(static_cast<uint32_t>(k)) + PointerStep(*field.key) + e.where, e.what()};
      } catch (const std::exception& e) {
        throw SceneFileError{plan_.objects[c.object].file,
                             plan_.PointerOfComponent(static_cast<uint32_t>(k)) + PointerStep(*field.key),
                             e.what()};
      }
    }
  }
}

void SceneBuilder::ActivateRoots() {
  for (size_t i = 0; i < objects_.size(); ++i) {
    const ObjectPlan& p = plan_.objects[i];
    // Roots planned as inactive are left as they are.
    if (p.parent < 0 && p.active) objects_[i]->SetActive(true);
  }
}

GameObject* SceneBuilder::ResolveObject(std::string_view reference) {
  // The plan's own ids win over outer ones, so a copy refers to its own parts. An id whose object
  // is not made yet falls through to the outer lookup.
  if (auto it = plan_.ids.find(reference); it != plan_.ids.end() && it->second < objects_.size())
    return objects_[it->second];
  if (outer_) {
    if (auto it = outer_->find(reference); it != outer_->end()) {
      // An outer object may have been destroyed since its id was recorded; that gets its own
      // message, apart from an unknown id.
      if (GameObject* obj = it->second.get()) return obj;
      throw FieldError("the object with id '@" + std::string(reference) + "' is gone");
    }
  }
  throw FieldError("no object with id '@" + std::string(reference) + "'");
}

// Looks only among this plan's objects; one without an id, or from elsewhere, gives an empty
// string.
std::string SceneBuilder::ReferenceTo(const GameObject* obj) {
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i] == obj && plan_.objects[i].id) return "@" + *plan_.objects[i].id;
  return {};
}

}  // namespace engine
