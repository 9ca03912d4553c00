/*
 * Holds a triangle list in local space and computes its box. New triangles are checked as a whole
 * before either array is replaced, so vertices and indices always match.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace engine {

std::optional<std::string> MeshCollider::CheckTriangles(const std::vector<Vector3>& vertices,
                                                        const std::vector<int>& indices) {
  // An empty index list passes, as 0 is a multiple of 3 and the loop below has nothing to check,
  // so SetTriangles can also clear the mesh.
  if (indices.size() % 3 != 0)
    return "the index count must be a multiple of 3, got " + std::to_string(indices.size());
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
      return "index " + std::to_string(i) + " is " + std::to_string(indices[i]) + ", outside the " +
             std::to_string(vertices.size()) + " vertices";
  return std::nullopt;
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
  if (auto error = CheckTriangles(vertices, indices)) {
    Debug::LogError("'{}': MeshCollider triangles refused: {}; kept the old ones",
                    owner() ? gameObject().name() : "?", *error);
    return;
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

void MeshCollider::LocalBox(Vector3& center, Vector3& halfExtents) const {
  // With no vertices there is no first element to start from, so the box is a point at the local
  // origin.
  if (vertices_.empty()) {
    center = halfExtents = Vector3();
    return;
  }
  // Starting from a vertex instead of zero keeps the origin out of the box: x values from 4 to 10
  // give centre 7 and half extent 3. Vertices that no triangle uses count too.
  Vector3 mn = vertices_[0], mx = vertices_[0];
  for (const Vector3& v : vertices_) {
    mn = Vector3(std::min(mn.x, v.x), std::min(mn.y, v.y), std::min(mn.z, v.z));
    mx = Vector3(std::max(mx.x, v.x), std::max(mx.y, v.y), std::max(mx.z, v.z));
  }
  center = (mn + mx) * 0.5f;
  halfExtents = (mx - mn) * 0.5f;
}

}  // namespace engine
