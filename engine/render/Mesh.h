#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/BackendData.h"
#include "engine/render/RenderCodecs.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Plane, Quad, Cylinder, Capsule };

/// Triangles with per-vertex normals, texture coordinates and colours. Meshes are shared resources
/// (`std::shared_ptr<Mesh>`); the primitives are made once and shared by every renderer that shows one.
class Mesh {
 public:
  Mesh() = default;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;  ///< three vertex indices per triangle, clockwise seen from the front

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const Bounds& bounds() const { return bounds_; }
  /// Recomputes the bounds from the vertices; call after changing them (the builders do).
  void RecalculateBounds();
  /// Smooth normals from the triangles (area-weighted).
  void RecalculateNormals();
  /// Marks the data changed so the backend uploads it again.
  void MarkChanged() { ++revision_; }
  uint32_t revision() const { return revision_; }
  /// The asset path or primitive name it came from; empty for one built in code.
  const std::string& source() const { return source_; }
  void SetSource(std::string source) { source_ = std::move(source); }

  /// The shared primitive: a unit cube, a sphere of diameter 1, a 10 x 10 plane facing up, a unit quad
  /// facing -z, and a cylinder and capsule 2 high and 1 across, all centred on the origin.
  static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
  /// "cube", "sphere", "plane", "quad", "cylinder", "capsule" in any case.
  static std::optional<PrimitiveType> PrimitiveFromName(std::string_view name);
  static std::string_view PrimitiveName(PrimitiveType type);
  /// Reads a Wavefront OBJ file (positions, texture coordinates, normals; polygons become fans). Null with
  /// `error` set (naming the line) when the file is missing or malformed.
  static std::shared_ptr<Mesh> LoadObj(const std::filesystem::path& file, std::string* error);
  /// The same for the text of one, named `name`.
  static std::shared_ptr<Mesh> ParseObj(std::string_view text, std::string name, std::string* error);

  std::unique_ptr<BackendData> backendData;

 private:
  std::string name_;
  std::string source_;
  Bounds bounds_;
  uint32_t revision_ = 1;
};

}  // namespace engine
