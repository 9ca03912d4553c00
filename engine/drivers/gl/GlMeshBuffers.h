#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>

#include "engine/render/BackendData.h"
#include "engine/drivers/gl/GlContextLife.h"

namespace engine {

class Mesh;

/// A mesh's vertex and index buffers on the GPU, kept on the mesh (Mesh::backendData) so they go with it.
/// Uploaded once, and again only when the mesh's revision changes.
class GlMeshBuffers : public BackendData {
 public:
  ~GlMeshBuffers() override;

  /// The buffers of `mesh` for the context `current`, made or refreshed as needed; null for a mesh with no
  /// triangles.
  static GlMeshBuffers* For(Mesh& mesh, const std::shared_ptr<GlContextLife>& current);

  GLuint vao() const { return vao_; }
  GLsizei indexCount() const { return indexCount_; }

 private:
  void Upload(const Mesh& mesh);
  std::shared_ptr<GlContextLife> life_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  uint32_t revision_ = 0;
};

}  // namespace engine
