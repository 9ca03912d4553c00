#pragma once
#include "engine/core/ColorTarget.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the object's MeshFilter with its materials. A colour tween drives the colour of its
/// own copy of the first material, so renderers sharing the material keep theirs.
class MeshRenderer : public Renderer, public ColorTarget {
 public:
  /// The MeshFilter's mesh; null when the object has no filter or the filter no mesh. The filter is found
  /// once and kept (found again once it is destroyed).
  Mesh* drawnMesh() const override;

  /// The first material's colour (white with none).
  Color tweenColor() const override;
  /// Gives the renderer its own copy of the first material and colours it; nothing without a material.
  void SetTweenColor(const Color& c) override;

 private:
  // The filter found; a copy (an instantiated clone) finds its own.
  struct Live {
    Ref<const MeshFilter> filter;
  };
  mutable ResetOnCopy<Live> live_;
};

}  // namespace engine
