#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The sprite toolkit's picture in the world: a texture on a quad at its object's transform, tinted by its
/// colour. A sprite animator on the same object changes the texture frame by frame.
class Sprite : public Renderer {
 public:
  std::string texture;  ///< the picture's asset name
  Color color = Color::white();
};

}  // namespace engine
