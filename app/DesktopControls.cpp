#include "app/DesktopControls.h"

#include "app/Replay.h"
#include "app/SceneQuery.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/Toggle.h"
#include "engine/vehicles/Pedal.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/controlshift.h"
#include "game/state/GameManager.h"

namespace app {

namespace {

using engine::KeyCode;

constexpr std::array<const char*, 6> kPedalNames = {"Gas",   "Brake",    "Left",
                                                    "Right", "TruckGas", "TruckBrake"};

using KeyBinding = DesktopControls::KeyBinding;
// Return presses whatever button the focus is on (the briefing's OK, a dialog's buttons): FocusNavigator.
constexpr std::array<KeyBinding, 24> kKeys = {{
    // W and S work the lever of a craft on the water and the pedals of a truck on land, whichever is on
    // screen.
    {KeyCode::W, "LeverUp"},
    {KeyCode::UpArrow, "LeverUp"},
    {KeyCode::S, "LeverDown"},
    {KeyCode::DownArrow, "LeverDown"},
    {KeyCode::W, "TruckGas"},
    {KeyCode::UpArrow, "TruckGas"},
    {KeyCode::S, "TruckBrake"},
    {KeyCode::DownArrow, "TruckBrake"},
    {KeyCode::A, "Left"},
    {KeyCode::LeftArrow, "Left"},
    {KeyCode::D, "Right"},
    {KeyCode::RightArrow, "Right"},
    {KeyCode::Space, "Fire"},
    {KeyCode::C, "Cannon"},
    // The cannon's buttons: I and K tilt the barrel, J and L turn it, Z and X zoom.
    {KeyCode::I, "AimUp"},
    {KeyCode::K, "AimDown"},
    {KeyCode::J, "AimLeft"},
    {KeyCode::L, "AimRight"},
    {KeyCode::Z, "ZoomIn"},
    {KeyCode::X, "ZoomOut"},
    // The HUD's camera button: the view from high above the craft and back.
    {KeyCode::V, "CamBtn"},
    // The lifter's buttons, held: R raises the forks, F lowers them; letting go stops them.
    {KeyCode::R, "LiftRaiseBtn"},
    {KeyCode::F, "LiftLowerBtn"},
    // The truck's hook button, on screen while a truck is driven.
    {KeyCode::H, "HookBtn"},
}};

}  // namespace

std::span<const DesktopControls::KeyBinding> DesktopControls::KeyBindings() {
  return kKeys;
}

namespace {
engine::FocusNavigator* Focus() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->GetSubsystem<engine::FocusNavigator>() : nullptr;
}
}  // namespace

DesktopControls::DesktopControls() {
  if (auto* scenes = engine::SceneManager::Current())
    sceneLoadedId_ = scenes->sceneLoaded.Add([this](engine::Scene&) { found_ = false; });
  // Return on a focused button is a press of that button, recorded by its name like a click on it.
  if (engine::FocusNavigator* focus = Focus())
    focus->SetPressListener([this](engine::GameObject& control, bool press) {
      if (recorder_) recorder_->Write({engine::Time::frameCount, control.name(), press, 0, {}});
    });
}

DesktopControls::~DesktopControls() {
  if (auto* scenes = engine::SceneManager::Current()) scenes->sceneLoaded.Remove(sceneLoadedId_);
  if (engine::FocusNavigator* focus = Focus()) focus->SetPressListener(nullptr);
}

void DesktopControls::SetKeysEnabled(bool on) {
  keysEnabled_ = on;
  if (engine::FocusNavigator* focus = Focus()) focus->SetReadsKeys(on);
}

float DesktopControls::NextNotch(float value, bool up) {
  if (up) {
    for (float n : kLeverNotches)
      if (n > value) return n;
    return kLeverNotches.back();
  }
  for (auto it = kLeverNotches.rbegin(); it != kLeverNotches.rend(); ++it)
    if (*it < value) return *it;
  return kLeverNotches.front();
}

void DesktopControls::FindControls() {
  for (size_t i = 0; i < kPedalNames.size(); ++i)
    pedals_[i] = SceneQuery::FindIncludingInactive(kPedalNames[i]);
  engine::Slider* lever = SceneQuery::ThrottleLever();
  lever_ = lever ? &lever->gameObject() : nullptr;
  fire_ = SceneQuery::FindIncludingInactive("FireBtn");
  pauseButton_ = SceneQuery::FindIncludingInactive("PauseBtn");
  engine::GameObject* gameplay = SceneQuery::FindIncludingInactive("GamePlay");
  controller_ = gameplay ? gameplay->GetComponent<game::GameController>() : nullptr;
  shift_ = nullptr;
  if (engine::GameObject* controls = SceneQuery::FindIncludingInactive("ShipControls"))
    shift_ = controls->GetComponent<game::controlshift>();
  found_ = true;
}

engine::Pedal* DesktopControls::PedalNamed(std::string_view name) const {
  for (size_t i = 0; i < kPedalNames.size(); ++i)
    if (name == kPedalNames[i]) return pedals_[i] ? pedals_[i]->GetComponent<engine::Pedal>() : nullptr;
  return nullptr;
}

void DesktopControls::OnInput() {
  if (!found_) FindControls();
  due_.clear();
  const int64_t frame = engine::Time::frameCount;
  if (keysEnabled_) {
    for (const KeyBinding& k : kKeys) {
      if (engine::Input::GetKeyDown(k.key)) due_.push_back({frame, std::string(k.control), true, 0, {}});
      if (engine::Input::GetKeyUp(k.key)) due_.push_back({frame, std::string(k.control), false, 0, {}});
    }
    if (engine::Input::GetKeyDown(KeyCode::P)) due_.push_back({frame, "Pause", true, 0, {}});
    if (engine::Input::GetKeyUp(KeyCode::P)) due_.push_back({frame, "Pause", false, 0, {}});
    CollectPad(frame);
  }
  // The back key is a real key for the game (it reads Escape itself), wherever it came from.
  if (engine::Input::GetKeyDown(KeyCode::Escape) && recorder_) recorder_->Write({frame, "Back", true, 0, {}});
  if (engine::Input::GetKeyUp(KeyCode::Escape) && recorder_) recorder_->Write({frame, "Back", false, 0, {}});
  if (recorder_) RecordPointer();
  if (script_) script_(frame, due_);
  for (const ControlAction& a : due_) Apply(a);
}

void DesktopControls::CollectPad(int64_t frame) {
  pad_.Collect(frame, due_);
  // Pulling out the pad in the middle of a level pauses it, as a console game does; a pause already on
  // screen stays.
  if (engine::Input::padInUseRemoved() && !game::GameManager::Instance().pause) {
    due_.push_back({frame, "Pause", true, 0, {}});
    due_.push_back({frame, "Pause", false, 0, {}});
  }
}

void DesktopControls::OnEndOfFrame() {
  RememberLever();
}

void DesktopControls::RememberLever() {
  if (!found_) FindControls();
  engine::GameObject* lever = lever_.get();
  auto* slider = lever ? lever->GetComponent<engine::Slider>() : nullptr;
  leverValue_ = slider ? std::optional<float>(slider->value()) : std::nullopt;
}

void DesktopControls::RecordPointer() {
  const int64_t frame = engine::Time::frameCount;
  // The pointer is routed just before this (step 1), so a drag of the lever has moved it this frame, ahead of
  // the game's update: a replay puts it there at the same point of the same frame.
  if (!engine::Input::pointerEvents().empty() && leverValue_) {
    engine::GameObject* lever = lever_.get();
    auto* slider = lever ? lever->GetComponent<engine::Slider>() : nullptr;
    if (slider && slider->value() != *leverValue_)
      recorder_->Write({frame, "Lever", true, 0, slider->value()});
  }
  for (const engine::InputEvent& e : engine::Input::pointerEvents()) {
    if (e.pointerId != 0) continue;
    if (e.kind == engine::InputEvent::Kind::PointerDown) {
      auto* events = engine::Engine::Current().GetSubsystem<engine::EventSystem>();
      // A press on an advert reached no control of the game, so the replay must press none.
      const bool onAdvert = events && events->advertTookAPress();
      engine::GameObject* control =
          events && !onAdvert ? SceneQuery::ControlAt(events->Raycast(e.position).object) : nullptr;
      pointerControl_ = control ? control->name() : std::string();
      if (!pointerControl_.empty()) recorder_->Write({frame, pointerControl_, true, 0, {}});
    } else if (e.kind == engine::InputEvent::Kind::PointerUp ||
               e.kind == engine::InputEvent::Kind::PointerCancel) {
      if (!pointerControl_.empty()) recorder_->Write({frame, pointerControl_, false, 0, {}});
      pointerControl_.clear();
    }
  }
}

void DesktopControls::PressButton(engine::GameObject* obj, bool press, bool click) {
  if (!obj) return;
  if (auto* sprite = obj->GetComponent<engine::SpriteButton>()) {
    if (!sprite->isActiveAndEnabled()) return;
    if (press) {
      sprite->onPress.Invoke();
      return;
    }
    sprite->onRelease.Invoke();
    if (click) sprite->onClick.Invoke();
  } else if (auto* button = obj->GetComponent<engine::Button>()) {
    if (!press && click && button->IsInteractable()) button->onClick.Invoke();
  } else if (auto* toggle = obj->GetComponent<engine::Toggle>()) {
    if (!press && click && toggle->IsInteractable()) toggle->SetIsOn(!toggle->isOn());
  }
}

void DesktopControls::Apply(const ControlAction& action) {
  if (!found_) FindControls();
  const std::string& c = action.control;
  // The back key was given to the game as a key; nothing more to do for it here.
  if (c == "Back") return;
  if (recorder_) recorder_->Write({engine::Time::frameCount, c, action.press, 0, action.value});

  if (engine::Pedal* pedal = PedalNamed(c)) {
    // A pedal can only go down while it is on screen as a button; letting go always works. A pedal with no
    // button of its own is worked by the game (the ship's lever drives gas and brake), never by a key.
    if (!SceneQuery::HasButton(pedal->gameObject())) return;
    if (!action.press)
      pedal->pressed = false;
    else if (SceneQuery::Shown(pedal->gameObject()))
      pedal->pressed = true;
    return;
  }
  if (c == "Lever" || c == "LeverUp" || c == "LeverDown") {
    engine::GameObject* lever = lever_.get();
    auto* slider = lever ? lever->GetComponent<engine::Slider>() : nullptr;
    if (!slider || !slider->IsInteractable() || !SceneQuery::Shown(*lever)) return;
    if (c == "Lever") {
      if (action.value) slider->SetValue(*action.value);
    } else if (action.press) {
      slider->SetValue(NextNotch(slider->value(), c == "LeverUp"));
    }
    return;
  }
  if (c == "Pause") {
    game::GameController* controller = controller_.get();
    if (!action.press || !controller) return;
    if (game::GameManager::Instance().pause) {
      controller->ResumeBtnUp();
    } else if (engine::GameObject* pause = pauseButton_.get(); pause && SceneQuery::Shown(*pause)) {
      auto* button = pause->GetComponent<engine::SpriteButton>();
      if (button && button->isActiveAndEnabled()) controller->PauseBtnUp();
    }
    return;
  }
  if (c == "Cannon") {
    game::controlshift* shift = shift_.get();
    if (!action.press || !shift) return;
    if (shift->toopbtn && SceneQuery::Shown(*shift->toopbtn))
      PressButton(shift->toopbtn.get(), false, true);
    else if (shift->shipbtn && SceneQuery::Shown(*shift->shipbtn))
      PressButton(shift->shipbtn.get(), false, true);
    return;
  }
  engine::GameObject* button = c == "Fire" ? fire_.get() : SceneQuery::FindIncludingInactive(c);
  if (!button) return;
  // A release lets go of a held button wherever it is; only one over the button clicks it. The fire key works
  // its button wherever it is shown; a button named by a replay is pressed where a finger would land.
  const bool onIt = c == "Fire" ? SceneQuery::Shown(*button) : SceneQuery::Pressable(*button);
  if (action.press && !onIt) return;
  PressButton(button, action.press, onIt);
}

}  // namespace app
