#pragma once
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class AdOverlay;
class Camera;
class Canvas;
class GlFont;
class GlQuadBatch;
class GlTextureCache;
class Image;
class Text;
class Transform;

/// Draws the interface in screen space: the canvases' widgets in hierarchy order (images with their fill,
/// text labels; sliders, toggles and buttons show through the images they are made of, dimmed while not
/// interactable and darkened while pressed), and the advert overlays over everything.
class GlInterfacePainter {
 public:
  GlInterfacePainter(GlQuadBatch& batch, const GlFont& font, GlTextureCache& textures)
      : batch_(batch), font_(font), textures_(textures) {}

  /// Finds the canvases that have something to draw this frame (at the start of the frame).
  void CollectCanvases();
  /// The canvases drawn by `camera`, in its viewport `pixelRect` (screen pixels).
  void DrawCameraCanvases(const Camera& camera, const Rect& pixelRect);
  /// The overlay canvases, lowest sorting order first, over a screen of that size.
  void DrawOverlayCanvases(int screenWidth, int screenHeight);
  /// What OnGUI drew this frame (GUI::DrawTexture), in order.
  void DrawGuiQuads(int screenWidth, int screenHeight);
  /// The frame round the control the keys have focused (FocusNavigator), over every canvas.
  void DrawFocusMark(int screenWidth, int screenHeight);
  /// Banner strips, full-screen adverts with their close mark (AdOverlay::closeMark) and the rewarded
  /// countdown.
  void DrawAdOverlays(int screenWidth, int screenHeight);

 private:
  struct Listed {
    Canvas* canvas;
    int order;
    size_t index;
  };
  void DrawCanvas(Canvas& canvas, const Rect& view);
  void Walk(const Transform& t, const Canvas& canvas);
  void DrawImage(const Image& image);
  void DrawText(const Text& text, const Canvas& canvas);
  void Label(const char* text, float x, float y, float size, float pivotX, float pivotY, int alignment,
             float r, float g, float b, float a);

  GlQuadBatch& batch_;
  const GlFont& font_;
  GlTextureCache& textures_;
  std::vector<Listed> canvases_;
  char countdown_[48] = {};
};

}  // namespace engine
