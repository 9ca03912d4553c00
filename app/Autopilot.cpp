#include "app/Autopilot.h"

#include <fmt/format.h>

#include "app/DesktopControls.h"
#include "app/SceneQuery.h"
#include "app/Steering.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/frontend/TutorialScript.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/controlshide.h"
#include "game/state/GameManager.h"

namespace app {

namespace {

using engine::KeyCode;

// W/S the lever or the truck's gas and brake, A/D the steering, R the lifter's raise button, H the hook.
constexpr std::array<KeyCode, 6> kHeld = {KeyCode::W, KeyCode::A, KeyCode::D,
                                          KeyCode::S, KeyCode::R, KeyCode::H};
// Degrees off the course that start a turn, and that end it: the gap keeps the pedal from chattering.
constexpr float kTurnAt = 2.5f;
constexpr float kStraightAt = 0.8f;
// A route point counts as passed this close (metres, on the water plane).
constexpr float kPassed = 25;
// Seconds the result dialog is given to slide in before the run ends.
constexpr double kDialogSettle = 1.2;

// The first button a player could press now on `page` or under it; none when none is.
engine::GameObject* PressableButtonIn(engine::GameObject* page) {
  if (!page || !page->activeInHierarchy()) return nullptr;
  if (SceneQuery::HasButton(*page) && SceneQuery::Pressable(*page)) return page;
  for (const auto& child : page->children())
    if (engine::GameObject* b = PressableButtonIn(child.get())) return b;
  return nullptr;
}

}  // namespace

Autopilot::Autopilot(int level, engine::ScriptedInput& keys)
    : level_(level), keys_(keys), cannon_(keys), lift_(keys) {}

bool Autopilot::PressThroughTutorial(double now) {
  // A click or a key takes two frames, down and then up, as a player's does.
  if (clickAt_) {
    keys_.PointerUp(*clickAt_);
    clickAt_.reset();
    return true;
  }
  if (briefingKey_) {
    keys_.KeyUp(KeyCode::Return);
    briefingKey_ = false;
    return true;
  }
  if (backKey_) {
    keys_.KeyUp(KeyCode::Escape);
    backKey_ = false;
    return true;
  }
  const game::TutorialScript* tutorial = game::TutorialScript::instance;
  // The backdrop is up from the tutorial's first page until the objective panel's button switches the level
  // on.
  if (!tutorial || !tutorial->BGImage || !tutorial->BGImage->activeInHierarchy()) return false;
  if (tutorialSince_ < 0) tutorialSince_ = now;
  if (now - tutorialSince_ > kTutorialLimit) {
    outcome_ = Outcome::OutOfTime;
    return true;
  }
  // The interstitial that the level selection asked for may still cover the screen: the back key closes it.
  if (const engine::AdNetwork* ads = engine::AdNetwork::Current(); ads && ads->fullScreenOverlay()) {
    keys_.KeyDown(KeyCode::Escape);
    backKey_ = true;
    return true;
  }
  for (engine::GameObject* page : {tutorial->SkipButton.get(), tutorial->ReadyPanel.get()})
    if (engine::GameObject* button = PressableButtonIn(page))
      if (const auto at = engine::EventSystem::ScreenPointOf(*button)) {
        keys_.PointerDown(*at);
        clickAt_ = *at;
        return true;
      }
  if (tutorial->Objective && tutorial->Objective->activeInHierarchy()) {
    keys_.KeyDown(KeyCode::Return);
    briefingKey_ = true;
  }
  return true;
}

void Autopilot::FindCourse() {
  course_.clear();
  if (engine::GameObject* route = engine::GameObject::Find("AutopilotRoute"))
    for (const auto& point : route->children()) course_.emplace_back(point.get());
  for (engine::GameObject* goal : engine::GameObject::FindGameObjectsWithTag("MissionCollider"))
    if (goal->name() == std::to_string(level_)) {
      course_.emplace_back(goal);
      break;
    }
  next_ = 0;
  ram_.Find(level_);
  park_.Find(level_);
  truck_.Find();
  milk_.Find();
  tow_.Find(level_);
}

void Autopilot::Hold(KeyCode key, bool down) {
  for (size_t i = 0; i < kHeld.size(); ++i) {
    if (kHeld[i] != key || held_[i] == down) continue;
    held_[i] = down;
    if (down)
      keys_.KeyDown(key);
    else
      keys_.KeyUp(key);
  }
}

void Autopilot::Steer(engine::GameObject& craft) {
  const engine::Vector3 at = craft.transform().position();
  while (next_ + 1 < course_.size() &&
         (!course_[next_] || FlatDistance(at, course_[next_]->transform().position()) < kPassed))
    ++next_;
  engine::GameObject* target = next_ < course_.size() ? course_[next_].get() : nullptr;
  const float off =
      target ? HeadingError(craft.transform().forward(), target->transform().position() - at) : 0;
  steering_ = target ? SteerPedal(steering_, off, kTurnAt, kStraightAt) : 0;
  Hold(KeyCode::D, steering_ > 0);
  Hold(KeyCode::A, steering_ < 0);

  // Full ahead: one notch of the lever per tap of W until it is at the top.
  const engine::Slider* lever = SceneQuery::ThrottleLever();
  const bool wantMore = lever && lever->value() < DesktopControls::kLeverNotches.back();
  Hold(KeyCode::W, wantMore && !held_[0]);
}

void Autopilot::Ram(engine::GameObject& craft, double now) {
  const RamPilot::Command c = ram_.Next(craft, now);
  Hold(KeyCode::D, c.steer > 0);
  Hold(KeyCode::A, c.steer < 0);
  // One notch of the lever per tap, up to the top or down to the bottom.
  const engine::Slider* lever = SceneQuery::ThrottleLever();
  const float value = lever ? lever->value() : 0;
  const bool up = c.fullAhead && lever && value < DesktopControls::kLeverNotches.back();
  const bool down = !c.fullAhead && lever && value > DesktopControls::kLeverNotches.front();
  Hold(KeyCode::W, up && !held_[0]);
  Hold(KeyCode::S, down && !held_[3]);
}

void Autopilot::Park(engine::GameObject& craft) {
  const ParkPilot::Command c = park_.Next(craft);
  Hold(KeyCode::D, c.steer > 0);
  Hold(KeyCode::A, c.steer < 0);
  // Gas is the lever's upper half, the brake its lower half; coasting is the middle notch.
  const engine::Slider* lever = SceneQuery::ThrottleLever();
  const float value = lever ? lever->value() : 0;
  const float wanted = c.throttle > 0   ? DesktopControls::kLeverNotches.back()
                       : c.throttle < 0 ? DesktopControls::kLeverNotches.front()
                                        : DesktopControls::kLeverNotches[2];
  Hold(KeyCode::W, lever && value < wanted - 1e-3f && !held_[0]);
  Hold(KeyCode::S, lever && value > wanted + 1e-3f && !held_[3]);
}

void Autopilot::Tow(engine::GameObject& truck) {
  const TowPilot::Command c = tow_.Next(truck);
  // The hook button is tapped: down one frame, up the next.
  Hold(KeyCode::H, c.hook && !held_[5]);
  if (!c.idle) {
    Pedals(c.drive);
    return;
  }
  for (KeyCode k : {KeyCode::W, KeyCode::A, KeyCode::D, KeyCode::S}) Hold(k, false);
}

void Autopilot::Pedals(const ParkPilot::Command& c) {
  Hold(KeyCode::D, c.steer > 0);
  Hold(KeyCode::A, c.steer < 0);
  Hold(KeyCode::W, c.throttle > 0);
  Hold(KeyCode::S, c.throttle < 0);
}

Autopilot::Outcome Autopilot::AfterFrame() {
  if (outcome_ != Outcome::Running) return outcome_;
  game::GameController* controller = game::GameController::instance;
  const double now = engine::Time::time;
  if (!controller) {
    // A button of the result dialog (a replay's press) has already left the level: the result stands.
    if (resultTime_ >= 0) outcome_ = resultWon_ ? Outcome::Won : resultOutcome_;
    return outcome_;
  }
  if (!started_) {
    // Every level's strategy begins only once the tutorial, if it is up, has let the level go.
    if (PressThroughTutorial(now)) return outcome_;
    started_ = true;
    startTime_ = now;
    stage_ = game::GameManager::Instance().count;
    FindCourse();
    cannonLevel_ = cannon_.FindTargets();
    // The briefing is read and closed, as a player would, before setting off.
    if (controller->panel && controller->panel->activeInHierarchy()) {
      keys_.KeyDown(KeyCode::Return);
      briefingKey_ = true;
    }
  } else if (briefingKey_) {
    keys_.KeyUp(KeyCode::Return);
    briefingKey_ = false;
  }
  const game::GameManager& g = game::GameManager::Instance();
  if (resultTime_ < 0) {
    // The last time the level was marked won: a staged level marks its first stage and clears the mark again
    // when the next stage opens.
    if (!g.gamewin)
      goalTime_ = -1;
    else if (goalTime_ < 0)
      goalTime_ = now;
    if (controller->win || g.timeover || g.gameover || g.popcheck != 0) resultTime_ = now;
  }
  if (resultTime_ >= 0) {
    resultWon_ = controller->win && !g.timeover && !g.gameover && g.popcheck == 0;
    resultOutcome_ = g.timeover ? Outcome::TimeOver : Outcome::Lost;
  }
  if (resultTime_ >= 0) {
    for (KeyCode k : kHeld) Hold(k, false);
    cannon_.ReleaseAll();
    lift_.ReleaseAll();
    if (now - resultTime_ < kDialogSettle) return outcome_;
    if (controller->win && !g.timeover && !g.gameover && g.popcheck == 0)
      outcome_ = Outcome::Won;
    else
      outcome_ = g.timeover ? Outcome::TimeOver : Outcome::Lost;
    return outcome_;
  }
  if (now - startTime_ > kTimeLimit) {
    outcome_ = Outcome::OutOfTime;
    return outcome_;
  }
  if (cannonLevel_ && cannon_.Drive()) return outcome_;
  if (lift_.Drive()) return outcome_;
  // A craft on the water takes the route and goal of the stage it has reached; the truck and the tow keep
  // their own, whose bays are the stages.
  if (g.count != stage_) {
    stage_ = g.count;
    if (!truck_.active() && !tow_.active()) FindCourse();
  }
  engine::GameObject* craft = controller->position.get();
  // After a hand-over the second craft is the one driven.
  if (g.cars != 0)
    if (const auto* panels = controller->gameObject().GetComponent<game::controlshide>())
      craft = panels->boatship.get();
  if (craft && milk_.Drives(craft)) {
    const MilkRunPilot::Command c = milk_.Next(*craft);
    Pedals(c.drive);
    Hold(KeyCode::R, c.raise);
    Hold(KeyCode::H, c.hook);
  } else if (craft && truck_.active()) {
    // The truck's route runs to its bay; the bay itself opens only in the last stage.
    if (truck_.ridden() && !park_.active()) park_.Find(level_);
    if (truck_.ridden() && park_.active() && park_.Engage(true))
      Pedals(park_.Next(*craft));
    else
      Pedals(truck_.Next(*craft));
  } else if (craft) {
    const bool routeRidden =
        next_ + 1 >= course_.size() &&
        (course_.empty() || !course_.back() ||
         FlatDistance(craft->transform().position(), course_.back()->transform().position()) < kPassed);
    if (routeRidden && !park_.active()) park_.Find(level_);  // a bay that opens on the way
    if (tow_.Engaged())
      Tow(*craft);
    else if (ram_.active())
      Ram(*craft, now);
    else if (park_.active() && park_.Engage(routeRidden))
      Park(*craft);
    else
      Steer(*craft);
  }
  return outcome_;
}

void Autopilot::Stop() {
  if (outcome_ == Outcome::Running) outcome_ = Outcome::OutOfTime;
}

std::string Autopilot::Report() const {
  const double played = (resultTime_ >= 0 ? resultTime_ : engine::Time::time) - startTime_;
  switch (outcome_) {
    case Outcome::Won:
      return fmt::format("level {}: won in {:.1f} s", level_,
                         (goalTime_ >= 0 ? goalTime_ : resultTime_) - startTime_);
    case Outcome::TimeOver:
      return fmt::format("level {}: failed: the countdown ran out after {:.1f} s (time-over dialog)", level_,
                         played);
    case Outcome::Lost:
      return fmt::format("level {}: failed: the level was lost after {:.1f} s", level_, played);
    case Outcome::OutOfTime:
    case Outcome::Running:
      break;
  }
  if (tutorialSince_ >= 0 && !started_)
    return fmt::format("level {}: failed: the tutorial still held the level after {:.1f} s", level_,
                       engine::Time::time - tutorialSince_);
  return fmt::format("level {}: failed: no result after {:.1f} s of play", level_, played);
}

}  // namespace app
