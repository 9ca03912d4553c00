/*
 * Keeps a renderer in the live renderer list while it is enabled and decides, slot by slot,
 * whether its materials are shared or its own. The flags in `live_.own` run parallel to
 * `materials_`: the shared setters write 0 and the owning setters 1. `MakeOwn` turns a 0 into a 1
 * by copying the material.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Renderer::~Renderer() {
  RenderWorld::renderers().Remove(this, live_.place);
}

void Renderer::OnEnable() {
  // A place of 0 or more means it is already listed; adding it twice would leave one entry behind
  // on removal.
  if (live_.place < 0) RenderWorld::renderers().Add(this, live_.place);
}

void Renderer::OnDisable() {
  RenderWorld::renderers().Remove(this, live_.place);
}

std::vector<char>& Renderer::Owned() {
  // A copy starts with none of its own: it shares its original's materials until it changes one.
  live_.own.resize(materials_.size(), 0);
  return live_.own;
}

// `slot` must be below `materials_.size()`. An empty slot stays null and unflagged, so a material
// assigned there later is still copied on demand.
void Renderer::MakeOwn(size_t slot) {
  if (Owned()[slot] || !materials_[slot]) return;
  auto copy = std::make_shared<Material>(*materials_[slot]);
  copy->SetName(materials_[slot]->name() + " (Instance)");
  copy->SetAssetPath({});
  materials_[slot] = std::move(copy);
  Owned()[slot] = 1;
}

Material* Renderer::material() {
  if (materials_.empty()) return nullptr;
  MakeOwn(0);
  return materials_[0].get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.push_back(nullptr);
  materials_[0] = std::move(m);
  Owned()[0] = 1;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.push_back(nullptr);
  materials_[0] = std::move(m);
  Owned()[0] = 0;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) MakeOwn(i);
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  live_.own.assign(materials_.size(), 1);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  live_.own.assign(materials_.size(), 0);
}

}  // namespace engine
