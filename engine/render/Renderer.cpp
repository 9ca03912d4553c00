#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingOrder(other.sortingOrder),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      materials_(other.materials_),
      own_(other.materials_.size(), 0) {}

Renderer::~Renderer() {
  if (listed_) RenderWorld::renderers().Remove(this);
}

void Renderer::OnEnable() {
  if (!listed_) RenderWorld::renderers().Add(this);
  listed_ = true;
}

void Renderer::OnDisable() {
  if (listed_) RenderWorld::renderers().Remove(this);
  listed_ = false;
}

void Renderer::MakeOwn(size_t slot) {
  if (own_[slot] || !materials_[slot]) return;
  auto copy = std::make_shared<Material>(*materials_[slot]);
  copy->SetName(materials_[slot]->name() + " (Instance)");
  copy->SetAssetPath({});
  materials_[slot] = std::move(copy);
  own_[slot] = 1;
}

Material* Renderer::material() {
  if (materials_.empty()) return nullptr;
  MakeOwn(0);
  return materials_[0].get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    own_.push_back(0);
  }
  materials_[0] = std::move(m);
  own_[0] = 1;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    own_.push_back(0);
  }
  materials_[0] = std::move(m);
  own_[0] = 0;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) MakeOwn(i);
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  own_.assign(materials_.size(), 1);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  own_.assign(materials_.size(), 0);
}

}  // namespace engine
