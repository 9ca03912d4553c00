/*
 * Binds the render component types to the registry by name and puts the module's shared state back
 * on request. RegisterRender first hooks Reset into Singletons, then takes the types one after
 * another, chaining their fields, properties and methods onto the builder the registry returns.
 * Plain members are bound directly, while values with a getter and setter pair go through those.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Registry.h"
#include "engine/core/Singletons.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

// Goes through SetEnabled instead of writing a member, so the component's own switching code runs
// when the value is set.
template <typename T>
void EnabledField(TypeBuilder<T>& b) {
  b.Property("enabled", &T::enabled, &T::SetEnabled);
}

}  // namespace

// Empties the live lists whether or not their components still exist; a renderer or light dropped
// here is no longer found by RenderSubsystem::BuildView, which walks those lists.
void RenderModule::Reset() {
  RenderWorld::Reset();
  Screen::Reset();
  Shader::ResetWarnings();
  Resources::Clear();
  // The same call RenderSubsystem::OnRender makes before drawing its cameras; here it clears the
  // per-frame state of Graphics without a frame being drawn.
  Graphics::BeginFrame();
}

// Called both by RegisterRender and by the RenderSubsystem constructor, so the hook is in place
// whichever of the two a program uses.
void RenderModule::InstallReset() {
  Singletons::OnReset(&RenderModule::Reset);
}

void RegisterRender(Registry& r) {
  RenderModule::InstallReset();

  // The builder is kept in a variable because EnabledField takes a non-const reference, which a
  // temporary could not bind to.
  auto camera = r.Behaviour<Camera>("Camera");
  // The camera's targetTexture, which RenderCamera passes to the backend, is not bound here.
  camera.Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect);
  EnabledField(camera);

  // Holds what the mesh renderers have in common; they name this type as their base below.
  auto renderer = r.Behaviour<Renderer>("Renderer");
  renderer.Field("sortingOrder", &Renderer::sortingOrder)
      .Field("castShadows", &Renderer::castShadows)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Property("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
      .Property("material", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial);
  EnabledField(renderer);
  // Neither derived renderer binds sortingOrder, the shadow switches, the materials or enabled
  // itself; these are bound on Renderer alone.
  r.Behaviour<MeshRenderer>("MeshRenderer").Base<Renderer>();
  r.Behaviour<SkinnedMeshRenderer>("SkinnedMeshRenderer")
      .Base<Renderer>()
      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
  // Registered as a Component, not a Behaviour, so it gets no enabled property.
  r.Component<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh);

  auto light = r.Behaviour<Light>("Light");
  // The bound name is "lightType" while the member is `type`; the string is what the registry is
  // given, so the two can differ.
  light.Field("lightType", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("shadows", &Light::shadows)
      .Field("cullingMask", &Light::cullingMask);
  EnabledField(light);

  // Of these fields only rateOverTime and maxParticles carry a check.
  auto particles = r.Behaviour<ParticleSystem>("ParticleSystem");
  particles.Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("loop", &ParticleSystem::loop)
      .Field("duration", &ParticleSystem::duration)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("rateOverTime", &ParticleSystem::rateOverTime,
             [](float v) -> std::optional<std::string> {
               // No value means accepted, a string is the error. Both ends are allowed, and NaN is
               // refused because it fails each comparison.
               if (v >= 0 && v <= ParticleSystem::kMaxRateOverTime) return std::nullopt;
               // The cast keeps std::to_string from printing decimals: a limit of 500.0 reads
               // "500", not "500.000000".
               return "rateOverTime must be from 0 to " +
                      std::to_string(static_cast<int>(ParticleSystem::kMaxRateOverTime)) + " per second";
             })
      .Field("maxParticles", &ParticleSystem::maxParticles,
             [](int v) -> std::optional<std::string> {
               // Inclusive at both ends: 0 passes, -1 gets the message.
               if (v >= 0 && v <= ParticleSystem::kMaxParticlesLimit) return std::nullopt;
               return "maxParticles must be from 0 to " + std::to_string(ParticleSystem::kMaxParticlesLimit);
             })
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Pause", &ParticleSystem::Pause)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);
  EnabledField(particles);

  auto animation = r.Behaviour<Animation>("Animation");
  // The casts pick one overload each: Play taking a name, Stop and Rewind taking nothing.
  animation.Property("clips", &Animation::clips, &Animation::SetClips)
      .Property("clip", &Animation::defaultClipName, &Animation::SetDefaultClip)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Field("wrapMode", &Animation::wrapMode)
      .Method("Play", static_cast<bool (Animation::*)(std::string_view)>(&Animation::Play))
      .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
      .Method("Rewind", static_cast<void (Animation::*)()>(&Animation::Rewind));
  EnabledField(animation);

  auto animator = r.Behaviour<Animator>("Animator");
  // Bound without casts, which works only while each of these methods has a single overload.
  animator.Field("parameters", &Animator::parameters)
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Method("Play", &Animator::Play)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger);
  EnabledField(animator);

  auto text = r.Behaviour<TextMesh>("TextMesh");
  // Plain members with neither setter nor check; only enabled goes through a setter.
  text.Field("text", &TextMesh::text)
      .Field("color", &TextMesh::color)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("font", &TextMesh::font);
  EnabledField(text);
}

}  // namespace engine
