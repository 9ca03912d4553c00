/*
 * Drives the countdown held in GameManager: Update subtracts the frame time, derives minutes and
 * seconds, ends the game below zero and writes the clock text. With enough time left it puts icon,
 * sound and colour back to rest; under the threshold it starts the pulse and blinkEffect once,
 * with `check` as the latch. blinkEffect then keeps itself going by starting a new run at its end,
 * as long as the GameManager flags allow.
 */
#include "game/gameplay/TimeHandler.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteTextMesh.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kPulseThreshold = 15;
constexpr float kRestScale = 3;
constexpr float kPulseScale = 2.8f;
constexpr float kBlinkHalfPeriod = 2;

/// At least two digits, the sign in front: 5 → "05", -1 → "-01".
std::string TwoDigits(float value) {
  const int v = static_cast<int>(value);
  // The sign is written apart because a width of two would count it, turning -1 into "-1" instead
  // of "-01".
  return fmt::format("{}{:02}", v < 0 ? "-" : "", v < 0 ? -v : v);
}

engine::AudioSource* TickSound(const engine::Ref<engine::SpriteTextMesh>& text) {
  return text ? text->gameObject().GetComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void TimeHandler::Start() {
  instance = this;
  check = false;
}

void TimeHandler::OnDestroy() {
  // Another TimeHandler may have put itself in `instance` since; its registration must survive
  // this one's end.
  if (instance == this) instance = nullptr;
}

void TimeHandler::Update() {
  GameManager& g = GameManager::Instance();
  if (!g.b_IsTimeEnable || g.b_IsGameOver) return;
  g.timer -= engine::Time::deltaTime;
  // A timer of 125.5 gives floor(2.09) = 2 minutes and floor(5.5) = 5 seconds, shown as 02:05.
  g.f_Munites = std::floor(g.timer / 60);
  // fmod keeps the sign of the countdown, so half a second past zero reads minus one and minus one.
  g.f_Seconds = std::floor(std::fmod(g.timer, 60.0f));
  // Exactly 0 gives 0 and 0 and plays on; just below it both turn -1 and the game ends.
  if (g.f_Munites < 0 && g.f_Seconds < 0) {
    if (timer) scene::SetBehaviourEnabled(&timer->gameObject(), "Blinktext", false);
    g.b_IsGameOver = true;
    g.gameover = true;
    g.b_IsTimeEnable = false;
  }
  // Runs every frame at 15 seconds or more, so time added during the warning calms the clock and
  // rearms it.
  if (g.timer >= kPulseThreshold) {
    g.blink = false;
    if (engine::GameObject* clockIcon = time.get()) {
      engine::Tween::Pause(clockIcon);
      clockIcon->transform().SetLocalScale(engine::Vector3(kRestScale, kRestScale, kRestScale));
    }
    if (auto* tick = TickSound(timer)) tick->Stop();
    check = false;
    if (timer) timer->color = engine::Color::white();
  } else if (!check) {
    if (engine::GameObject* clockIcon = time.get()) {
      engine::Tween::Resume(clockIcon);
      engine::Tween::ScaleTo(clockIcon, engine::TweenArgs()
                                            .scale(engine::Vector3(kPulseScale, kPulseScale, kPulseScale))
                                            .time(1)
                                            .ease(engine::Ease::OutElastic)
                                            .loop(engine::LoopType::PingPong));
    }
    // blinkEffect leaves at once while `blink` is false, so the flag is set before the routine
    // starts.
    g.blink = true;
    StartCoroutine(blinkEffect());
    check = true;
  }
  if (timer) timer->SetText(TwoDigits(g.f_Munites) + ":" + TwoDigits(g.f_Seconds));
}

engine::Routine TimeHandler::blinkEffect() {
  GameManager& g = GameManager::Instance();
  // Tested once per cycle of two seconds red and two white, so a flag changed in mid-cycle takes
  // effect at the next one.
  if (!g.blink || g.gamewin || g.timeover || g.pause) co_return;
  if (auto* tick = TickSound(timer)) tick->Play();
  if (timer) timer->color = engine::Color::red();
  co_await engine::WaitForSeconds(kBlinkHalfPeriod);
  if (timer) timer->color = engine::Color::white();
  co_await engine::WaitForSeconds(kBlinkHalfPeriod);
  StartCoroutine(blinkEffect());
}

}  // namespace game
