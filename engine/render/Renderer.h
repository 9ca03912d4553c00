#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {

class Material;
class Mesh;

/// What makes an object visible: its materials, draw order and shadow switches. Disabled, it draws
/// nothing. Materials follow the shared/instance rule: `sharedMaterial()` is the material as assigned
/// (possibly used by many renderers); `material()` first replaces it with a copy that belongs to this
/// renderer alone, once, and returns that copy from then on, so a colour change through `material()`
/// shows on this renderer only.
class Renderer : public Behaviour {
 public:
  Renderer() = default;
  /// Copies the settings; the copy shares the materials (its own copies are made again on demand).
  Renderer(const Renderer&) = default;
  ~Renderer() override;

  void OnEnable() override;
  void OnDisable() override;

  /// This renderer's own copy of the first material (made on the first call); null with no material.
  Material* material();
  /// Makes `m` the first material and this renderer's own (no copy is made of it later).
  void SetMaterial(std::shared_ptr<Material> m);
  /// The first material as assigned; null with no material.
  const std::shared_ptr<Material>& sharedMaterial() const;
  /// Makes `m` the first material, shared: `material()` will copy it before changing it.
  void SetSharedMaterial(std::shared_ptr<Material> m);

  /// Every material, each replaced by this renderer's own copy first (the list is a copy; write it back
  /// with SetMaterials).
  std::vector<std::shared_ptr<Material>> materials();
  /// Takes the list as this renderer's own materials.
  void SetMaterials(std::vector<std::shared_ptr<Material>> list);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);

  /// The mesh drawn (the object's mesh filter for a mesh renderer); null when there is none. Asked for by the
  /// culling and the drawing of every frame, so it hands out the holder's own pointer, valid while the holder
  /// keeps the mesh.
  virtual Mesh* drawnMesh() const { return nullptr; }

  int sortingOrder = 0;
  bool castShadows = true;
  bool receiveShadows = true;

 private:
  std::vector<char>& Owned();
  void MakeOwn(size_t slot);
  std::vector<std::shared_ptr<Material>> materials_;
  // Run-time state: a copy starts it afresh.
  struct Live {
    std::vector<char> own;  // per slot: this renderer's copy already
    int place = -1;         // where it stands in its live list, -1 while out
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
