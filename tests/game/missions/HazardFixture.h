#pragma once
#include "../gameplay/GameplayFixture.h"
#include "engine/physics/Collision.h"
#include "engine/ui/ClippedSprite.h"

namespace game::test {

/// The gameplay fixture with the pieces the hazards need: a lives bar, bodies to run into and a way to count
/// the game-over dialogs opened.
class Hazards : public Gameplay {
 public:
  /// An object with a collider, named and tagged as given, to touch.
  engine::Collider& Thing(const std::string& name, const std::string& tag, bool trigger = false) {
    GameObject* obj = world.Create(name);
    obj->SetTag(tag);
    auto* box = obj->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(trigger);
    return *box;
  }
  static engine::Collision Touch(engine::Collider& other) {
    engine::Collision c;
    c.collider = &other;
    return c;
  }
  /// A clipped sprite at full width.
  GameObject* Bar(const std::string& name) {
    GameObject* bar = world.Create(name);
    bar->AddComponent<engine::ClippedSprite>();
    return bar;
  }
  static float Width(GameObject* bar) { return bar->GetComponent<engine::ClippedSprite>()->clipRect.width; }
  /// Every opening of the game-over dialog reports the failed level once.
  int DialogsOpened() { return CountEvents("LevelFailed"); }
};

}  // namespace game::test
