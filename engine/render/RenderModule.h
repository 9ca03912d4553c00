#pragma once

namespace engine {

class Registry;

/// Registers the render module's component types (cameras, renderers, mesh filters, lights, particle
/// systems, animations, animators, text meshes) with their scene fields and bindable methods.
void RegisterRender(Registry& r);

/// The render module's class-wide state: the live component lists, the screen size, loaded assets and
/// the warnings already given.
struct RenderModule {
  /// Puts it all back as at start-up.
  static void Reset();
  /// Makes Singletons::ResetAll run Reset (done when the module's types or subsystem are installed).
  static void InstallReset();
};

}  // namespace engine
