#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

/// Holds the mesh a MeshRenderer on the same object draws. In scene files the mesh is a primitive name
/// ("cube") or an asset path.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
