/*
 * Holds the one set of live component lists that the render code shares, reached through static
 * accessors.
 */
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
struct Lists {
  LiveList<Camera> cameras;
  LiveList<Renderer> renderers;
  LiveList<Light> lights;
  LiveList<ParticleSystem> particles;
  LiveList<Animation> animations;
  LiveList<TextMesh> texts;
};
// Built on the first call, so the lists exist however early a caller asks for one.
Lists& All() {
  static Lists lists;
  return lists;
}
}  // namespace

LiveList<Camera>& RenderWorld::cameras() {
  return All().cameras;
}
LiveList<Renderer>& RenderWorld::renderers() {
  return All().renderers;
}
LiveList<Light>& RenderWorld::lights() {
  return All().lights;
}
LiveList<ParticleSystem>& RenderWorld::particleSystems() {
  return All().particles;
}
LiveList<Animation>& RenderWorld::animations() {
  return All().animations;
}
LiveList<TextMesh>& RenderWorld::textMeshes() {
  return All().texts;
}

// Empties the lists in place, so references handed out by the accessors stay valid.
void RenderWorld::Reset() {
  Lists& l = All();
  l.cameras.Clear();
  l.renderers.Clear();
  l.lights.Clear();
  l.particles.Clear();
  l.animations.Clear();
  l.texts.Clear();
}

}  // namespace engine
