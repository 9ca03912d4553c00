/*
 * Gathers textured triangles in a CPU array and sends them to GL in one draw per run of equal
 * textures. The order of calls is Init once, then Begin, any mix of SetTexture and shapes, and a
 * last Flush; without it the final run is not drawn. Flush relies on the program and uniforms that
 * Begin set, so other GL programs must not be used in between.
 */
#include "engine/drivers/gl/GlQuadBatch.h"

#include <cstddef>

#include "engine/math/Mathf.h"
#include "engine/drivers/gl/GlShaderSources.h"

namespace engine {

GlQuadBatch::~GlQuadBatch() {
  // life_ is null when Init never ran. Once the context is gone its buffer names are gone too, so
  // nothing is deleted.
  if (!life_ || !life_->alive) return;
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

bool GlQuadBatch::Init(const std::shared_ptr<GlContextLife>& life, std::string& error) {
  life_ = life;
  if (!program_.Build("sprite", GlShaderSources::kSpriteVertex, GlShaderSources::kSpriteFragment, life,
                      error))
    return false;
  viewProjection_ = program_.Uniform("uViewProjection");
  texture_ = program_.Uniform("uTexture");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
  vertices_.reserve(4096);
  return true;
}

GlQuadBatch::Vertex GlQuadBatch::MakeVertex(const Vector3& p, float u, float v, const Color& c) {
  // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
  // 255.
  auto byte = [](float f) { return static_cast<uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
  return {p.x, p.y, p.z, u, v, byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void GlQuadBatch::Begin(const Matrix4x4& viewProjection) {
  // Triangles left unflushed from an earlier run are dropped here.
  vertices_.clear();
  boundTexture_ = 0;
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  glUniform1i(texture_, 0);
}

void GlQuadBatch::SetTexture(GLuint texture) {
  if (texture == boundTexture_) return;
  // Flush binds boundTexture_, so it has to run before the new name is stored.
  Flush();
  boundTexture_ = texture;
}

void GlQuadBatch::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
}

void GlQuadBatch::Quad(const Vector3& bl, const Vector3& tl, const Vector3& tr, const Vector3& br, float u0,
                       float v0, float u1, float v1, const Color& color) {
  const Vertex a = MakeVertex(bl, u0, v0, color), b = MakeVertex(tl, u0, v1, color),
               c = MakeVertex(tr, u1, v1, color), d = MakeVertex(br, u1, v0, color);
  // Both triangles share the bottom-left to top-right diagonal and run clockwise, giving six
  // vertices a quad.
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void GlQuadBatch::Rect2D(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                         const Color& color, float z) {
  Quad({x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}, u0, v0, u1, v1, color);
}

void GlQuadBatch::Flush() {
  if (vertices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const size_t bytes = vertices_.size() * sizeof(Vertex);
  if (bytes > capacity_) {
    // Twice the need is reserved so that a slowly growing batch seldom reallocates: 144 bytes
    // makes room for 288.
    capacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, boundTexture_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace engine
