#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderCodecs.h"

namespace engine {

class Shader;
class Texture2D;

/// How a surface is drawn: a shader and its named values (floats, colours, textures with offset and scale).
/// The colour is the property "_Color" and the main texture "_MainTex", as the game's scripts name them.
/// Materials are shared resources (`std::shared_ptr<Material>`): a change shows on every renderer that uses
/// the material; `Renderer::material()` gives a renderer its own copy first.
class Material {
 public:
  explicit Material(const Shader* shader = nullptr);
  /// A copy of every value, with its own identity; `name` becomes "<name> (Instance)" only through renderers.
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const Shader* shader() const { return shader_; }
  void SetShader(const Shader* shader) { shader_ = shader; }

  Color color() const { return GetColor(kColorId); }
  void SetColor(const Color& c) { SetColor(kColorId, c); }
  const std::shared_ptr<Texture2D>& mainTexture() const { return GetTexture(kMainTexId); }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTexId, std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexId); }
  void SetMainTextureOffset(const Vector2& o) { SetTextureOffset(kMainTexId, o); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTexId); }
  void SetMainTextureScale(const Vector2& s) { SetTextureScale(kMainTexId, s); }

  /// A number for a property name, to skip the name lookup in per-frame code. The same name always gives
  /// the same number for the life of the process.
  static int PropertyToID(std::string_view name);
  static constexpr int kColorId = 0;
  static constexpr int kMainTexId = 1;

  /// Named values. Reading one that was never set gives 0, clear black, none, offset (0, 0), scale (1, 1).
  void SetFloat(std::string_view name, float v) { SetFloat(PropertyToID(name), v); }
  void SetFloat(int id, float v);
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetColor(std::string_view name, const Color& c) { SetColor(PropertyToID(name), c); }
  void SetColor(int id, const Color& c);
  Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
  Color GetColor(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) {
    SetTexture(PropertyToID(name), std::move(t));
  }
  void SetTexture(int id, std::shared_ptr<Texture2D> t);
  const std::shared_ptr<Texture2D>& GetTexture(std::string_view name) const {
    return GetTexture(PropertyToID(name));
  }
  const std::shared_ptr<Texture2D>& GetTexture(int id) const;
  void SetTextureOffset(std::string_view name, const Vector2& o) { SetTextureOffset(PropertyToID(name), o); }
  void SetTextureOffset(int id, const Vector2& o);
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToID(name)); }
  Vector2 GetTextureOffset(int id) const;
  void SetTextureScale(std::string_view name, const Vector2& s) { SetTextureScale(PropertyToID(name), s); }
  void SetTextureScale(int id, const Vector2& s);
  Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(PropertyToID(name)); }
  Vector2 GetTextureScale(int id) const;
  /// True once a value of any kind has been set under that name.
  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;

  /// Where the material was loaded from (an asset path), for writing scenes back; empty when made in code.
  const std::string& assetPath() const { return assetPath_; }
  void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

  struct FloatValue {
    int id;
    float value;
  };
  struct ColorValue {
    int id;
    Color value;
  };
  struct TextureValue {
    int id;
    std::shared_ptr<Texture2D> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  /// Every value set, for backends binding them to a program.
  const std::vector<FloatValue>& floats() const { return floats_; }
  const std::vector<ColorValue>& colors() const { return colors_; }
  const std::vector<TextureValue>& textures() const { return textures_; }
  /// The name of a property number (for messages and writing scenes back).
  static const std::string& PropertyName(int id);

 private:
  TextureValue& TextureSlot(int id);
  std::string name_;
  std::string assetPath_;
  const Shader* shader_;
  std::vector<FloatValue> floats_;
  std::vector<ColorValue> colors_;
  std::vector<TextureValue> textures_;
};

}  // namespace engine
