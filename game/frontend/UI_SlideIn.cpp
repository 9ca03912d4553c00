/*
 * Slides a panel to its rest position: OpenWindow throws startingPosition one screen off to the
 * chosen side, and Update eases it back to anchoredPosition along that one axis. Start must read
 * the rest position before any opening, so OnEnable does nothing until started_ is set.
 */
#include "game/frontend/UI_SlideIn.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UI_SlideIn::Start() {
  rectObject = gameObject().GetComponent<engine::RectTransform>();
  if (engine::RectTransform* r = rectObject.get()) startingPosition = anchoredPosition = r->anchoredPosition;
  started_ = true;
  // The first switch-on came before the rest position was known: the panel slides in from here.
  OpenWindow();
}

void UI_SlideIn::OnEnable() {
  if (started_) OpenWindow();
}

void UI_SlideIn::OpenWindow() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  switch (slideType) {
    case SlideType::FromBottom:
      startingPosition.y -= h;
      break;
    case SlideType::FromTop:
      startingPosition.y += h;
      break;
    case SlideType::FromLeft:
      startingPosition.x -= w;
      break;
    case SlideType::FromRight:
      startingPosition.x += w;
      break;
  }
  if (engine::RectTransform* r = rectObject.get()) r->anchoredPosition = startingPosition;
}

void UI_SlideIn::Update() {
  // SmoothStep with 0.1 covers 0.1 * 0.1 * (3 - 0.2) = 0.028 of the gap that is left, so a panel
  // 1000 units away moves 28 in the first frame and less in each later one.
  if (vertical())
    startingPosition.y = engine::Mathf::SmoothStep(startingPosition.y, anchoredPosition.y, smooth);
  else
    startingPosition.x = engine::Mathf::SmoothStep(startingPosition.x, anchoredPosition.x, smooth);
  if (engine::RectTransform* r = rectObject.get()) r->anchoredPosition = startingPosition;
}

void UI_SlideIn::CloseWindow() {
  // Only the target moves; Update carries the panel there, and only a vertical one, as the others
  // ease x alone.
  anchoredPosition.y = 1.25f * static_cast<float>(engine::Screen::height());
}

}  // namespace game
