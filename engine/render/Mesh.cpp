/*
 * Builds meshes, either as one of six fixed primitives or from Wavefront OBJ text, and derives
 * their bounds and smooth normals. The local builders append to whatever mesh they are given: they
 * note the vertex count first and offset their indices by it, so a cylinder can be a tube plus two
 * discs. Vertices, normals and texture coordinates grow in step, one entry of each per vertex.
 * Triangles are wound clockwise from the front, which RecalculateNormals relies on. Finished
 * primitives are cached and shared, while parsed meshes are new each time.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/math/Mathf.h"
#include "engine/platform/RegularFile.h"

namespace engine {

namespace {

// Every quad gets four vertices of its own, so neighbouring faces share none and keep hard edges
// with one flat normal each: the cube ends up with 24 vertices and 36 indices. Corner a takes
// texture coordinate (0, 0), b (0, 1), c (1, 1) and d (1, 0), so a is the picture's lower left
// corner.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  // a b c d run clockwise seen from the front (left-handed: y up, looking down +z).
  const int base = static_cast<int>(m.vertices.size());
  for (const Vector3& p : {a, b, c, d}) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
  }
  m.uv.insert(m.uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void BuildCube(Mesh& m) {
  const float h = 0.5f;
  AddQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
  AddQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  AddQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
  AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
  AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
}

void BuildQuad(Mesh& m) {
  AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
}

// Ten cells a side need eleven vertices a side, so 121 in all, shared between neighbouring cells.
// Positions run from -5 to 5 and texture coordinates from 0 to 1 across the whole plane.
void BuildPlane(Mesh& m) {
  constexpr int kCells = 10;
  for (int z = 0; z <= kCells; ++z)
    for (int x = 0; x <= kCells; ++x) {
      m.vertices.emplace_back(static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f);
      m.normals.push_back(Vector3::up());
      m.uv.emplace_back(static_cast<float>(x) / kCells, static_cast<float>(z) / kCells);
    }
  for (int z = 0; z < kCells; ++z)
    for (int x = 0; x < kCells; ++x) {
      // A row holds 11 vertices, so the vertex one step along z is 11 further on. Cell (0, 0)
      // gives triangles 0, 11, 12 and 0, 12, 1, which are clockwise seen from above.
      const int i = z * (kCells + 1) + x;
      const int up = i + kCells + 1;
      m.triangles.insert(m.triangles.end(), {i, up, up + 1, i, up + 1, i + 1});
    }
}

// A surface of revolution about y: rings from bottom to top, each given by (y, radius, normal y part).
void BuildRevolved(Mesh& m, const std::vector<std::array<float, 3>>& rings, int segments) {
  // Needs at least two rings and one segment, as both counts are divided by below.
  const int first = static_cast<int>(m.vertices.size());
  for (size_t r = 0; r < rings.size(); ++r) {
    const auto [y, radius, ny] = rings[r];
    // The sideways part of a unit normal whose y part is ny. The clamp keeps rounding near the
    // poles from passing a negative number to the square root.
    const float nr = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
    // One vertex more than there are segments: the last repeats the first one's place with u = 1,
    // so the texture does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      const float cx = std::sin(a), cz = std::cos(a);
      m.vertices.emplace_back(cx * radius, y, cz * radius);
      m.normals.push_back(Vector3(cx * nr, ny, cz * nr).normalized());
      m.uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                        static_cast<float>(r) / static_cast<float>(rings.size() - 1));
    }
  }
  const int stride = segments + 1;
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      const int i = first + static_cast<int>(r) * stride + s;
      // Two triangles per cell, clockwise seen from outside. Where a ring shrinks to a pole, one
      // of the two collapses to almost no area.
      m.triangles.insert(m.triangles.end(), {i, i + stride + 1, i + stride, i, i + 1, i + stride + 1});
    }
}

// A fan around a centre vertex, with the rim walked from +z towards +x. The disc has its own rim
// vertices, so a cylinder's caps keep their flat normals instead of blending with the side.
void AddDisc(Mesh& m, float y, float radius, bool facingUp, int segments) {
  const int centre = static_cast<int>(m.vertices.size());
  const Vector3 n = facingUp ? Vector3::up() : Vector3::down();
  m.vertices.emplace_back(0.0f, y, 0.0f);
  m.normals.push_back(n);
  m.uv.emplace_back(0.5f, 0.5f);
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    m.vertices.emplace_back(std::sin(a) * radius, y, std::cos(a) * radius);
    m.normals.push_back(n);
    m.uv.emplace_back(0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f);
  }
  for (int s = 0; s < segments; ++s) {
    const int a = centre + 1 + s, b = a + 1;
    // Centre, a, b is clockwise seen from above; the downward disc swaps a and b to face the other
    // way.
    if (facingUp)
      m.triangles.insert(m.triangles.end(), {centre, a, b});
    else
      m.triangles.insert(m.triangles.end(), {centre, b, a});
  }
}

// Gives steps + 1 rings between two latitudes in radians, in the form BuildRevolved takes. The
// sine of the latitude is both the height on a unit sphere and the y part of its normal. For the
// sphere, i = 8 of 16 gives latitude 0: height 0, radius 0.5, normal level.
std::vector<std::array<float, 3>> SphereRings(float centreY, float radius, float fromLat, float toLat,
                                              int steps) {
  std::vector<std::array<float, 3>> rings;
  for (int i = 0; i <= steps; ++i) {
    const float lat = fromLat + (toLat - fromLat) * static_cast<float>(i) / static_cast<float>(steps);
    rings.push_back({centreY + std::sin(lat) * radius, std::cos(lat) * radius, std::sin(lat)});
  }
  return rings;
}

void BuildSphere(Mesh& m) {
  BuildRevolved(m, SphereRings(0, 0.5f, -Mathf::PI / 2, Mathf::PI / 2, 16), 24);
}

void BuildCylinder(Mesh& m) {
  BuildRevolved(m, {{-1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}}, 24);
  AddDisc(m, 1.0f, 0.5f, true, 24);
  AddDisc(m, -1.0f, 0.5f, false, 24);
}

void BuildCapsule(Mesh& m) {
  auto rings = SphereRings(-0.5f, 0.5f, -Mathf::PI / 2, 0, 8);
  auto top = SphereRings(0.5f, 0.5f, 0, Mathf::PI / 2, 8);
  // Both halves contribute a ring at their equator, at y = -0.5 and y = 0.5, with equal radius and
  // level normals. The strip joining those two rings is the straight wall, so it needs no builder
  // of its own.
  rings.insert(rings.end(), top.begin(), top.end());
  BuildRevolved(m, rings, 24);
}

}  // namespace

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
  // lies away from it.
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const Vector3& v : vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_ = Bounds::MinMax(lo, hi);
}

// The cross product's length is twice the triangle's area, so summing before normalising lets
// larger triangles weigh more. Smoothing happens only across shared indices; corners with separate
// vertices stay faceted. Indices are not checked here and must lie within the vertices.
void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // Clockwise from the front in a left-handed frame: (b - a) x (c - a) points out of the front.
    const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vector3& n : normals) n = n.normalized();
}

std::optional<PrimitiveType> Mesh::PrimitiveFromName(std::string_view name) {
  static constexpr PrimitiveType kAll[] = {PrimitiveType::Cube,     PrimitiveType::Sphere,
                                           PrimitiveType::Plane,    PrimitiveType::Quad,
                                           PrimitiveType::Cylinder, PrimitiveType::Capsule};
  for (PrimitiveType t : kAll) {
    // PrimitiveName returns lower case, so only the caller's text is folded. The cast to unsigned
    // char matters because tolower is undefined for negative values.
    const std::string_view n = PrimitiveName(t);
    if (n.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < n.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == static_cast<unsigned char>(n[i]);
    if (same) return t;
  }
  return std::nullopt;
}

std::string_view Mesh::PrimitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube:
      return "cube";
    case PrimitiveType::Sphere:
      return "sphere";
    case PrimitiveType::Plane:
      return "plane";
    case PrimitiveType::Quad:
      return "quad";
    case PrimitiveType::Cylinder:
      return "cylinder";
    case PrimitiveType::Capsule:
      return "capsule";
  }
  return "cube";
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
  // Indexed by the enum's value, so a new primitive needs a larger array as well as its cases in
  // both switches.
  static std::array<std::shared_ptr<Mesh>, 6> made;
  auto& slot = made[static_cast<size_t>(type)];
  if (slot) return slot;
  auto m = std::make_shared<Mesh>();
  switch (type) {
    case PrimitiveType::Cube:
      BuildCube(*m);
      break;
    case PrimitiveType::Sphere:
      BuildSphere(*m);
      break;
    case PrimitiveType::Plane:
      BuildPlane(*m);
      break;
    case PrimitiveType::Quad:
      BuildQuad(*m);
      break;
    case PrimitiveType::Cylinder:
      BuildCylinder(*m);
      break;
    case PrimitiveType::Capsule:
      BuildCapsule(*m);
      break;
  }
  // The primitive name doubles as the source, which lets the scene codec write "cube" and get this
  // same shared mesh back on reading.
  m->name_ = m->source_ = std::string(PrimitiveName(type));
  m->RecalculateBounds();
  slot = m;
  return slot;
}

std::shared_ptr<Mesh> Mesh::LoadObj(const std::filesystem::path& file, std::string* error) {
  std::string text, why;
  if (!ReadRegularFile(file, kMaxMeshFileBytes, text, why)) {
    if (error) *error = "cannot be read: " + why;
    return nullptr;
  }
  return ParseObj(text, file.filename().string(), error);
}

// Each face corner becomes a new vertex, because OBJ indexes position, texture and normal
// separately while a mesh has one index for all three. Blank lines and unknown keywords are
// skipped, so text without faces gives an empty mesh, not null.
std::shared_ptr<Mesh> Mesh::ParseObj(std::string_view text, std::string name, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::shared_ptr<Mesh>();
  };
  std::istringstream in{std::string(text)};
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  auto mesh = std::make_shared<Mesh>();
  bool anyNormal = false;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream ls(line);
    std::string kind;
    ls >> kind;
    const std::string where = "line " + std::to_string(lineNo) + ": ";
    if (kind == "v" || kind == "vn") {
      Vector3 p;
      if (!(ls >> p.x >> p.y >> p.z)) return fail(where + "expected three numbers");
      (kind == "v" ? positions : normals).push_back(p);
    } else if (kind == "vt") {
      Vector2 t;
      if (!(ls >> t.x >> t.y)) return fail(where + "expected two numbers");
      uvs.push_back(t);
    } else if (kind == "f") {
      std::vector<int> corner;
      std::string token;
      while (ls >> token) {
        // Zero marks a part left out: "7//3" gives 7, 0, 3. A missing position is then rejected by
        // the range check, while texture and normal may be absent.
        int idx[3] = {0, 0, 0};
        size_t start = 0;
        for (int k = 0; k < 3 && start <= token.size(); ++k) {
          const size_t slash = token.find('/', start);
          const std::string part =
              token.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
          if (!part.empty()) {
            try {
              idx[k] = std::stoi(part);
            } catch (const std::exception&) {
              return fail(where + "bad index '" + part + "'");
            }
          }
          if (slash == std::string::npos) break;
          start = slash + 1;
        }
        // Positive indices count from 1, negative ones back from the latest element read so far.
        // With 8 positions, 1 becomes 0 and -1 becomes 7.
        auto resolve = [](int i, size_t n) { return i < 0 ? static_cast<int>(n) + i : i - 1; };
        const int p = resolve(idx[0], positions.size());
        if (p < 0 || static_cast<size_t>(p) >= positions.size())
          return fail(where + "vertex index out of range");
        const int t = idx[1] ? resolve(idx[1], uvs.size()) : -1;
        const int n = idx[2] ? resolve(idx[2], normals.size()) : -1;
        if ((idx[1] && (t < 0 || static_cast<size_t>(t) >= uvs.size())) ||
            (idx[2] && (n < 0 || static_cast<size_t>(n) >= normals.size())))
          return fail(where + "texture or normal index out of range");
        corner.push_back(static_cast<int>(mesh->vertices.size()));
        mesh->vertices.push_back(positions[static_cast<size_t>(p)]);
        mesh->uv.push_back(t >= 0 ? uvs[static_cast<size_t>(t)] : Vector2());
        mesh->normals.push_back(n >= 0 ? normals[static_cast<size_t>(n)] : Vector3());
        anyNormal = anyNormal || n >= 0;
      }
      if (corner.size() < 3) return fail(where + "a face needs three corners");
      // OBJ faces run counter-clockwise in a right-handed frame; mirroring z keeps them front-facing here.
      for (size_t i = 1; i + 1 < corner.size(); ++i)
        mesh->triangles.insert(mesh->triangles.end(), {corner[0], corner[i + 1], corner[i]});
    }
  }
  // Mirroring comes before RecalculateNormals, since the fan's swapped corner order faces front
  // only in the mirrored frame. A square with corners 0 to 3 was stored as 0, 2, 1 and 0, 3, 2.
  for (Vector3& v : mesh->vertices) v.z = -v.z;
  for (Vector3& n : mesh->normals) n.z = -n.z;
  // One corner with a normal is enough to keep the file's normals for the whole mesh.
  if (!anyNormal) mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  mesh->name_ = name;
  mesh->source_ = std::move(name);
  return mesh;
}

}  // namespace engine
