/*
 * Takes a copy of the shared ranking and writes each place into scene texts found by object name.
 * SetData fetches the ranking afresh, so it can run again whenever a name is added.
 */
#include "game/ai/BOARD.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/SpriteTextMesh.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The text goes to whichever of the three text components the object carries.
void Show(const std::string& objectName, const std::string& text) {
  engine::GameObject* obj = engine::GameObject::Find(objectName);
  if (!obj) return;
  if (auto* t = obj->GetComponent<engine::TextMesh>()) t->text = text;
  if (auto* t = obj->GetComponent<engine::SpriteTextMesh>()) t->text = text;
  if (auto* t = obj->GetComponent<engine::Text>()) t->text = text;
}

// A place counts as taken unless its name is the empty text (an absent name counts as taken).
bool Taken(const std::optional<std::string>& name) {
  return !name || !name->empty();
}

}  // namespace

void BOARD::Start() {
  NAMES_ = Ranking_list::NAMES_;
  // The list only ever grows here, so extra entries set beforehand are kept.
  if (RANKS_.size() < NAMES_.size()) RANKS_.resize(NAMES_.size());
  for (size_t i = 0; i < NAMES_.size(); ++i) RANKS_[i] = Taken(NAMES_[i]) ? std::to_string(i + 1) : "";
  SetData();
}

void BOARD::SetData() {
  NAMES_ = Ranking_list::NAMES_;
  if (RANKS_.size() < NAMES_.size()) RANKS_.resize(NAMES_.size());
  for (size_t i = 0; i < NAMES_.size(); ++i) {
    const std::string k = std::to_string(i + 1);
    if (Taken(NAMES_[i])) {
      if (RANKS_[i].empty()) RANKS_[i] = k;
      Show("rank" + k, RANKS_[i] + ".");
      // An absent name still shows its number: place 3 without a rider reads "3." beside a blank
      // name.
      Show("name" + k, NAMES_[i].value_or(""));
    } else {
      Show("rank" + k, "");
      Show("name" + k, "");
    }
  }
}

}  // namespace game
