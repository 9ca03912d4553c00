#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A collider made of triangles (terrain, hulls, level geometry), for static objects and kinematic bodies
/// only: under a dynamic body it is left out of the body, with an error.
class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider(Shape::Mesh) {}
  MeshCollider(const MeshCollider& other) = default;

  /// Three indices per triangle into `vertices` (local space). Logs an error and keeps the old triangles when
  /// the indices do not make whole triangles or point outside the vertices.
  void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
  static std::optional<std::string> CheckTriangles(const std::vector<Vector3>& vertices,
                                                   const std::vector<int>& indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  void LocalBox(Vector3& center, Vector3& halfExtents) const override;
  float Volume(const Vector3&) const override { return 0; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
