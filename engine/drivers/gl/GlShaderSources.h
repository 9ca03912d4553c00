#pragma once

namespace engine {

/// The GLSL programs of the GL backend (version 330 core).
struct GlShaderSources {
  /// Lit and unlit surfaces, and the water surface with its moving waves.
  static const char* const kMeshVertex;
  static const char* const kMeshFragment;
  /// Tinted textured triangles: sprites, glyphs, particles, widgets.
  static const char* const kSpriteVertex;
  static const char* const kSpriteFragment;
  /// One triangle over the whole viewport, for the sky and the full-screen passes.
  static const char* const kFullScreenVertex;
  static const char* const kSkyFragment;
  static const char* const kCopyFragment;
  static const char* const kGrayscaleFragment;
  static const char* const kBlurFragment;
  /// The clay look: a soft wobble, flattened tones, a dot screen and a background cell of the atlas pressed
  /// into the picture, optionally inverted.
  static const char* const kClayFragment;
};

}  // namespace engine
