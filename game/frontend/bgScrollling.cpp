/*
 * Moves the texture offset by the time since Start and puts the saved offset back when disabled.
 * The offset is set on the shared material, so other objects using that material scroll with it,
 * and the change could outlast this object without OnDisable.
 */
#include "game/frontend/bgScrollling.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

engine::Material* SharedMaterial(engine::GameObject& obj) {
  auto* r = obj.GetComponent<engine::Renderer>();
  return r && r->sharedMaterial() ? r->sharedMaterial().get() : nullptr;
}

}  // namespace

void bgScrollling::Start() {
  startTime_ = engine::Time::time;
  if (engine::Material* m = SharedMaterial(gameObject())) savedOffset = m->mainTextureOffset();
  for (const char* name : {"collision", "partical1"}) {
    engine::GameObject* obj = engine::GameObject::Find(name);
    if (!obj) continue;
    for (auto* r : obj->GetComponents<engine::Renderer>()) r->sortingOrder = 50;
    if (auto* ps = obj->GetComponent<engine::ParticleSystem>()) ps->Play();
  }
}

void bgScrollling::Update() {
  const double t = (engine::Time::time - startTime_) * speed;
  // Keeps only the fraction, so the offset stays within one picture width: at speed 0.5 after 5
  // seconds, 2.5 gives 0.5. A negative speed works too, -0.25 giving 0.75.
  const float u = static_cast<float>(t - std::floor(t));
  if (engine::Material* m = SharedMaterial(gameObject())) m->SetMainTextureOffset({u, 0});
}

void bgScrollling::OnDisable() {
  if (engine::Material* m = SharedMaterial(gameObject())) m->SetMainTextureOffset(savedOffset);
}

}  // namespace game
