/*
 * Keeps a mesh's GPU copy in step with its CPU arrays. For hands out the buffers stored on the
 * mesh, replacing them when they belong to another backend or context and uploading when the
 * revisions differ. Upload interleaves the arrays into one vertex buffer and records its layout in
 * the vertex array object, so a draw needs just that object and the index count.
 */
#include "engine/drivers/gl/GlMeshBuffers.h"

#include <cstddef>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {
// One vertex as the GPU reads it, 36 bytes; the attribute pointers in Upload take their offsets
// from here.
struct MeshVertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};

// Adding 0.5 rounds to the nearest step, so 0.5 gives 128, and the clamp keeps the cast in range.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

GlMeshBuffers::~GlMeshBuffers() {
  if (!life_ || !life_->alive) return;
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
}

GlMeshBuffers* GlMeshBuffers::For(Mesh& mesh, const std::shared_ptr<GlContextLife>& current) {
  if (mesh.triangles.empty() || mesh.vertices.empty()) return nullptr;
  auto* data = dynamic_cast<GlMeshBuffers*>(mesh.backendData.get());
  if (!data || !GlContextLife::SameLiving(data->life_, *current)) {
    auto fresh = std::make_unique<GlMeshBuffers>();
    fresh->life_ = current;
    glGenVertexArrays(1, &fresh->vao_);
    glGenBuffers(1, &fresh->vbo_);
    glGenBuffers(1, &fresh->ibo_);
    // The plain pointer is taken before the move below empties `fresh`; the mesh owns the buffers
    // from then on.
    data = fresh.get();
    mesh.backendData = std::move(fresh);
  }
  if (data->revision_ != mesh.revision()) data->Upload(mesh);
  return data;
}

void GlMeshBuffers::Upload(const Mesh& mesh) {
  revision_ = mesh.revision();
  const size_t n = mesh.vertices.size();
  std::vector<MeshVertex> vertices(n);
  for (size_t i = 0; i < n; ++i) {
    MeshVertex& v = vertices[i];
    const Vector3& p = mesh.vertices[i];
    // Shorter attribute arrays are allowed: vertices beyond their end get an up normal, zero uv
    // and white.
    const Vector3 nrm = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
    const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2::zero();
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
    v = {{p.x, p.y, p.z}, {nrm.x, nrm.y, nrm.z}, {uv.x, uv.y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}};
  }
  // Indices out of range would read past the buffer on the GPU; they are dropped with their triangle.
  std::vector<GLuint> indices;
  indices.reserve(mesh.triangles.size());
  // Leftover indices that make no full triangle are ignored: 7 indices give two triangles at most.
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
    const int count = static_cast<int>(n);
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    indices.insert(indices.end(), {static_cast<GLuint>(a), static_cast<GLuint>(b), static_cast<GLuint>(c)});
  }
  indexCount_ = static_cast<GLsizei>(indices.size());
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding belongs to the bound vertex array object, so that object stays bound
  // until the end.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // The normalised flag makes the shader see bytes 0 to 255 as 0 to 1.
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  glBindVertexArray(0);
}

}  // namespace engine
