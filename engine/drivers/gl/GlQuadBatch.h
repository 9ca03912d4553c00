#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/drivers/gl/GlContextLife.h"
#include "engine/drivers/gl/GlProgram.h"

namespace engine {

/// Textured, tinted triangles gathered on the CPU and drawn in as few calls as the textures allow: sprites,
/// particles, glyphs, canvas widgets and advert overlays. The vertex store keeps its memory between frames.
class GlQuadBatch {
 public:
  struct Vertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
  };

  GlQuadBatch() = default;
  GlQuadBatch(const GlQuadBatch&) = delete;
  GlQuadBatch& operator=(const GlQuadBatch&) = delete;
  ~GlQuadBatch();

  bool Init(const std::shared_ptr<GlContextLife>& life, std::string& error);
  /// Starts drawing with `viewProjection`; the caller sets blending, depth and culling.
  void Begin(const Matrix4x4& viewProjection);
  /// Later triangles sample `texture`; what was gathered with another texture is drawn first.
  void SetTexture(GLuint texture);
  /// Corners in order bottom-left, top-left, top-right, bottom-right, with the texture rectangle
  /// (u0, v0) at bottom-left to (u1, v1) at top-right.
  void Quad(const Vector3& bl, const Vector3& tl, const Vector3& tr, const Vector3& br, float u0, float v0,
            float u1, float v1, const Color& color);
  /// A screen-aligned rectangle at depth z.
  void Rect2D(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              const Color& color, float z = 0);
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// Draws what was gathered.
  void Flush();

  static Vertex MakeVertex(const Vector3& p, float u, float v, const Color& c);

 private:
  GlProgram program_;
  GLint viewProjection_ = -1, texture_ = -1;
  std::shared_ptr<GlContextLife> life_;
  GLuint vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;
  GLuint boundTexture_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
