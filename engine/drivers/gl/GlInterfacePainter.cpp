/*
 * Paints the 2D layers of a frame through one shared quad batch: canvases, queued GUI quads, the
 * focus frame and advert overlays. CollectCanvases has to run before the two canvas passes, which
 * read the sorted list it leaves; each pass picks from it and walks the canvas's transform tree,
 * drawing parents before children. Each layer sets its own blend state and projection in Begin2D
 * and ends with a flush. Depth testing is off, so whatever is drawn later covers what came before,
 * and the order of calls is the stacking order.
 */
#include "engine/drivers/gl/GlInterfacePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/drivers/gl/GlFont.h"
#include "engine/drivers/gl/GlQuadBatch.h"
#include "engine/drivers/gl/GlTextureCache.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GUI.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/MobileAds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWorld.h"

namespace engine {

namespace {

// One unit of the projection is one unit of `view`, with y up. Depth and culling state is left
// changed, so code drawing 3D afterwards has to set its own.
void Begin2D(GlQuadBatch& batch, const Rect& view) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  batch.Begin(Matrix4x4::Ortho(view.x, view.x + view.width, view.y, view.y + view.height, -1, 1));
}

template <typename T>
T* Find(const GameObject& obj) {
  for (const auto& c : obj.components())
    if (auto* found = dynamic_cast<T*>(c.get())) return found;
  return nullptr;
}

// A point on the rectangle's edge in the direction `angle` from its centre.
Vector2 EdgePoint(const Rect& r, float angle) {
  // Goes along the ray to whichever side it meets first. For a 200 by 100 rectangle at 45 degrees
  // the vertical sides are 141 away and the horizontal ones 71, so the point lies 50 right and 50
  // up from the centre. The 1e30 stands in for a side the ray runs parallel to.
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
  const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
  const float t = std::min(tx, ty);
  return {r.center().x + dx * t, r.center().y + dy * t};
}

}  // namespace

void GlInterfacePainter::CollectCanvases() {
  canvases_.clear();
  for (Graphic* g : UiWorld::graphics().items()) {
    Canvas* c = g ? g->canvas() : nullptr;
    if (!c || !c->isActiveAndEnabled()) continue;
    bool known = false;
    for (const Listed& l : canvases_) known = known || l.canvas == c;
    if (!known) canvases_.push_back({c, c->sortingOrder, canvases_.size()});
  }
  // std::sort is not stable, so the index breaks ties and canvases of equal order keep the order
  // they were found in.
  std::sort(canvases_.begin(), canvases_.end(), [](const Listed& a, const Listed& b) {
    return a.order != b.order ? a.order < b.order : a.index < b.index;
  });
}

void GlInterfacePainter::DrawCameraCanvases(const Camera& camera, const Rect& pixelRect) {
  for (const Listed& l : canvases_)
    if (l.canvas->drawingCamera() == &camera) DrawCanvas(*l.canvas, pixelRect);
}

void GlInterfacePainter::DrawOverlayCanvases(int screenWidth, int screenHeight) {
  const Rect screen(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  for (const Listed& l : canvases_)
    if (l.canvas->isOverlay()) DrawCanvas(*l.canvas, screen);
}

void GlInterfacePainter::DrawGuiQuads(int screenWidth, int screenHeight) {
  if (GUI::queued().empty()) return;
  Begin2D(batch_, Rect(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)));
  for (const GUI::Quad& q : GUI::queued()) {
    if (q.tint.a <= 0 || q.rect.width <= 0 || q.rect.height <= 0) continue;
    batch_.SetTexture(q.texture ? textures_.Of(*q.texture) : textures_.white());
    batch_.Rect2D(q.rect.xMin(), q.rect.yMin(), q.rect.xMax(), q.rect.yMax(), 0, 0, 1, 1, q.tint);
  }
  batch_.Flush();
}

void GlInterfacePainter::DrawCanvas(Canvas& canvas, const Rect& view) {
  Begin2D(batch_, view);
  Walk(canvas.transform(), canvas);
  batch_.Flush();
}

void GlInterfacePainter::Walk(const Transform& t, const Canvas& canvas) {
  for (const auto& c : t.gameObject().components()) {
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->isActiveAndEnabled())
      DrawImage(*image);
    else if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->isActiveAndEnabled())
      DrawText(*text, canvas);
  }
  // Children come after their parent's own components and so cover them. Testing activeSelf is
  // enough below the root, since an inactive object ends the walk for its whole branch.
  for (int i = 0; i < t.childCount(); ++i) {
    const Transform* child = t.GetChild(i);
    // A canvas further down is drawn on its own, in its own sorting order.
    if (child && child->gameObject().activeSelf() && !Find<Canvas>(child->gameObject())) Walk(*child, canvas);
  }
}

void GlInterfacePainter::DrawImage(const Image& image) {
  const RectTransform* rt = image.rectTransform();
  if (!rt) return;
  const Rect r = rt->screenRect();
  if (r.width <= 0 || r.height <= 0) return;
  Color color = image.color;
  // The state is read from a Selectable on the image's own object; one on a parent or child has no
  // effect here. Being not interactable wins over being pressed.
  if (const Selectable* s = Find<Selectable>(image.gameObject())) {
    if (!s->IsInteractable()) {
      color = Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a * 0.6f);
    } else if (s->isPressed()) {
      color = Color(color.r * 0.78f, color.g * 0.78f, color.b * 0.78f, color.a);
    }
  }
  if (color.a <= 0) return;
  batch_.SetTexture(textures_.For(&image, image.sprite));
  const float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
  const float amount = image.type == ImageType::Filled ? image.fillAmount() : 1.0f;
  if (amount <= 0) return;
  if (image.type != ImageType::Filled || amount >= 1) {
    batch_.Rect2D(x0, y0, x1, y1, 0, 0, 1, 1, color);
    return;
  }
  // The texture coordinates are cut by the same share as the rectangle, so a partial fill uncovers
  // the picture instead of squeezing it. A width of 200 filled to 0.25 from origin 1 draws the
  // right-hand 50 with u from 0.75 to 1.
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
      if (image.fillOrigin == 1)
        batch_.Rect2D(x1 - r.width * amount, y0, x1, y1, 1 - amount, 0, 1, 1, color);
      else
        batch_.Rect2D(x0, y0, x0 + r.width * amount, y1, 0, 0, amount, 1, color);
      return;
    case FillMethod::Vertical:
      if (image.fillOrigin == 1)
        batch_.Rect2D(x0, y1 - r.height * amount, x1, y1, 0, 1 - amount, 1, 1, color);
      else
        batch_.Rect2D(x0, y0, x1, y0 + r.height * amount, 0, 0, 1, amount, color);
      return;
    case FillMethod::Radial360: {
      // A fan from the centre, starting at the origin's edge (bottom, right, top, left) and turning by
      // the fill; the rectangle's corners inside the sweep are kept so the edges stay straight.
      constexpr float kStarts[4] = {-Mathf::PI * 0.5f, 0, Mathf::PI * 0.5f, Mathf::PI};
      const float start = kStarts[std::clamp(image.fillOrigin, 0, 3)];
      const float turn = image.fillClockwise ? -1.0f : 1.0f;
      const float sweep = amount * 2 * Mathf::PI;
      // Room for the start, up to four corners and the end of the sweep, held as angles turned
      // from the start.
      std::array<float, 6> steps{};
      size_t n = 0;
      steps[n++] = 0;
      const float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width),
                                     std::atan2(-r.height, -r.width), std::atan2(-r.height, r.width)};
      for (float a : cornerAngles) {
        // fmod keeps the sign, so negative turns are wrapped into one circle. Clockwise from the
        // bottom, a square's lower left corner at -135 degrees gives 45, and its upper right one
        // at 45 gives -135, wrapped to 225.
        float s = std::fmod((a - start) * turn, 2 * Mathf::PI);
        if (s < 0) s += 2 * Mathf::PI;
        if (s > 0 && s < sweep) steps[n++] = s;
      }
      // At most four corners: an insertion sort (std::sort here trips GCC 12's bounds warning at -O2).
      for (size_t i = 2; i < n; ++i)
        for (size_t j = i; j > 1 && steps[j - 1] > steps[j]; --j) std::swap(steps[j - 1], steps[j]);
      steps[n++] = sweep;
      auto vertex = [&](Vector2 p) {
        return GlQuadBatch::MakeVertex({p.x, p.y, 0}, (p.x - x0) / r.width, (p.y - y0) / r.height, color);
      };
      const auto centre = vertex(r.center());
      // Each triangle spans two neighbouring steps, and since the corners inside the sweep are
      // steps too, none is cut across. The winding follows the fill direction; both show because
      // Begin2D turns culling off.
      for (size_t i = 0; i + 1 < n; ++i)
        batch_.Triangle(centre, vertex(EdgePoint(r, start + turn * steps[i])),
                        vertex(EdgePoint(r, start + turn * steps[i + 1])));
      return;
    }
  }
}

void GlInterfacePainter::DrawText(const Text& text, const Canvas& canvas) {
  const RectTransform* rt = text.rectTransform();
  if (!rt || text.text.empty() || text.color.a <= 0) return;
  const Rect r = rt->screenRect();
  if (r.width <= 0 || r.height <= 0) return;
  // The alignment counts through a three by three grid from the top left: 5 is column 2, row 1,
  // giving pivot (1, 0.5), the middle of the right edge.
  const int i = static_cast<int>(text.alignment);
  const Vector2 pivot(static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f);
  const float size = static_cast<float>(text.fontSize) * canvas.scaleFactor();
  // The same pivot is taken in the rectangle and in the text block, so text larger than its
  // rectangle spills out from that point rather than being clipped.
  const float ax = r.x + pivot.x * r.width, ay = r.y + pivot.y * r.height;
  batch_.SetTexture(font_.atlas());
  font_.Layout(text.text, size, pivot, i % 3, 1.0f, [&](const GlFont::Glyph& g) {
    batch_.Rect2D(ax + g.x0, ay + g.y0, ax + g.x1, ay + g.y1, g.u0, g.v0, g.u1, g.v1, text.color);
  });
}

// Leaves the font atlas as the batch's texture, so a caller going on to plain rectangles has to
// set the white one again.
void GlInterfacePainter::Label(const char* text, float x, float y, float size, float pivotX, float pivotY,
                               int alignment, float r, float g, float b, float a) {
  batch_.SetTexture(font_.atlas());
  const Color color(r, g, b, a);
  font_.Layout(text, size, {pivotX, pivotY}, alignment, 1.0f, [&](const GlFont::Glyph& q) {
    batch_.Rect2D(x + q.x0, y + q.y0, x + q.x1, y + q.y1, q.u0, q.v0, q.u1, q.v1, color);
  });
}

void GlInterfacePainter::DrawFocusMark(int screenWidth, int screenHeight) {
  Engine* engine = Engine::CurrentOrNull();
  const FocusNavigator* focus = engine ? engine->GetSubsystem<FocusNavigator>() : nullptr;
  const std::optional<Rect> mark = focus ? focus->markRect() : std::nullopt;
  if (!mark) return;
  Begin2D(batch_, Rect(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)));
  batch_.SetTexture(textures_.white());
  // A gold frame with a dark rim, a little outside the control, so that it reads on light and dark alike.
  const float gap = 5, gold = 4, rim = 2;
  // The side strips stop short of the top and bottom ones, so no corner is covered twice; with a
  // translucent colour the overlap would show.
  auto frame = [this](float x0, float y0, float x1, float y1, float w, const Color& c) {
    batch_.Rect2D(x0, y0, x1, y0 + w, 0, 0, 1, 1, c);
    batch_.Rect2D(x0, y1 - w, x1, y1, 0, 0, 1, 1, c);
    batch_.Rect2D(x0, y0 + w, x0 + w, y1 - w, 0, 0, 1, 1, c);
    batch_.Rect2D(x1 - w, y0 + w, x1, y1 - w, 0, 0, 1, 1, c);
  };
  const float x0 = mark->xMin() - gap, y0 = mark->yMin() - gap, x1 = mark->xMax() + gap,
              y1 = mark->yMax() + gap;
  // The dark frame is 8 wide, from 7 outside the control to 1 inside it. The gold one drawn over
  // its middle covers 5 to 1 outside, leaving 2 of dark on either side.
  frame(x0 - rim, y0 - rim, x1 + rim, y1 + rim, gold + 2 * rim, Color(0.05f, 0.15f, 0.3f, 0.9f));
  frame(x0, y0, x1, y1, gold, Color(1, 0.8f, 0.1f, 1));
  batch_.Flush();
}

void GlInterfacePainter::DrawAdOverlays(int screenWidth, int screenHeight) {
  const auto& overlays = MobileAds::overlays();
  if (overlays.empty()) return;
  const float h = static_cast<float>(screenHeight);
  Begin2D(batch_, Rect(0, 0, static_cast<float>(screenWidth), h));
  // Overlay rectangles run from the top-left corner, y down; the screen from the bottom-left, y up.
  auto flip = [h](const Rect& r) { return Rect(r.x, h - r.y - r.height, r.width, r.height); };
  for (const AdOverlay& ad : overlays) {
    // With a screen 1080 high, a strip 100 high at y 0 comes out at y 980, its top on the screen's
    // top edge.
    const Rect r = flip(ad.rect());
    if (r.width <= 0 || r.height <= 0) continue;
    const float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
    batch_.SetTexture(textures_.white());
    if (ad.kind() == AdFormat::Banner) {
      const float edge = std::max(1.0f, r.height * 0.06f);
      batch_.Rect2D(x0, y0, x1, y1, 0, 0, 1, 1, Color(0.95f, 0.76f, 0.2f, 1));
      batch_.Rect2D(x0 + edge, y0 + edge, x1 - edge, y1 - edge, 0, 0, 1, 1, Color(0.13f, 0.15f, 0.2f, 1));
      Label("Advertisement", r.center().x, r.center().y, r.height * 0.42f, 0.5f, 0.5f, 1, 0.95f, 0.95f, 0.9f,
            1);
      continue;
    }
    batch_.Rect2D(x0, y0, x1, y1, 0, 0, 1, 1, Color(0.06f, 0.07f, 0.1f, 0.96f));
    const float inset = std::min(r.width, r.height) * 0.12f;
    batch_.Rect2D(x0 + inset, y0 + inset, x1 - inset, y1 - inset, 0, 0, 1, 1, Color(0.18f, 0.32f, 0.52f, 1));
    const float title = std::min(r.height * 0.09f, r.width * 0.06f);
    const bool rewarded = ad.kind() == AdFormat::Rewarded;
    Label(rewarded ? "Rewarded advert" : "Advertisement", r.center().x, r.center().y + title * 0.8f, title,
          0.5f, 0.5f, 1, 1, 1, 1, 1);
    const char* line = nullptr;
    // An earned reward replaces the countdown, and a negative time left gives no countdown at all.
    if (rewarded && ad.rewarded()) {
      line = "Reward earned";
    } else if (ad.timeLeft() >= 0) {
      // Rounding up shows 1 while any part of the last second remains, so 0 appears only once the
      // time is used up.
      std::snprintf(countdown_, sizeof countdown_, rewarded ? "Reward in %d s" : "Closes in %d s",
                    static_cast<int>(std::ceil(ad.timeLeft())));
      line = countdown_;
    }
    if (line)
      Label(line, r.center().x, r.center().y - title * 0.8f, title * 0.6f, 0.5f, 0.5f, 1, 0.9f, 0.9f, 0.9f,
            1);
    const Rect close = flip(ad.closeMark());
    batch_.SetTexture(textures_.white());
    batch_.Rect2D(close.xMin(), close.yMin(), close.xMax(), close.yMax(), 0, 0, 1, 1,
                  Color(0.9f, 0.9f, 0.92f, 1));
    Label("X", close.center().x, close.center().y, close.height * 0.8f, 0.5f, 0.5f, 1, 0.1f, 0.1f, 0.12f, 1);
  }
  batch_.Flush();
}

}  // namespace engine
