/*
 * Reacts to bodies entering the finish trigger according to their tag. Riders are counted, ranked
 * and cause the finish effect to be moved into place; the player's vehicle is ranked and makes the
 * effect visible. The board is refreshed only when Enter reports a newly written name.
 */
#include "game/ai/collider_to_create_finish_line.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "game/ai/Ranking_list.h"

namespace game {

void collider_to_create_finish_line::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& body = other.gameObject();
  if (body.CompareTag("collider_bike")) {
    // Counts every crossing: a rider crossing twice adds 2 here but holds one place in the
    // ranking.
    ++rank;
    engine::Debug::Log("riders across the line: {}", rank);
    once = false;
    // The board shows the riders in the order they first finish.
    if (Ranking_list::Enter(body.name()))
      if (engine::GameObject* board = engine::GameObject::Find("RankingBoard"))
        engine::SendMessage(board, "SetData");
    // A stored 2 selects the object "finish2"; with nothing stored, "finish0" is used.
    const int n = engine::PlayerPrefs::GetInt("levelConditions", 0);
    engine::GameObject* fx = engine::GameObject::Find("FXinish");
    engine::GameObject* finish = engine::GameObject::Find("finish" + std::to_string(n));
    if (fx && finish) {
      fx->transform().SetPosition(finish->transform().position());
      fx->transform().SetRotation(finish->transform().rotation());
    }
  }
  // The player's bike is ranked too, so the board shows where it finished among the riders.
  if (body.CompareTag("myCar") && Ranking_list::Enter(body.name()))
    if (engine::GameObject* board = engine::GameObject::Find("RankingBoard"))
      engine::SendMessage(board, "SetData");
  if (body.CompareTag("myCar") && second) {
    // Cleared before the lookups, so the effect is tried on one crossing only, even if it is not
    // found.
    second = false;
    if (engine::GameObject* fx = engine::GameObject::Find("FXinish"))
      if (fx->transform().childCount() > 0)
        if (auto* r = fx->transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>())
          r->SetEnabled(true);
  }
}

}  // namespace game
