/*
 * Hands one registry to the audio, physics, render, UI and vehicle registration functions in turn,
 * so a single call covers all five.
 */
#include "engine/register.h"

#include "engine/audio/RegisterAudio.h"
#include "engine/core/Registry.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/RegisterUi.h"
#include "engine/vehicles/RegisterVehicles.h"

namespace engine {

void Register(Registry& r) {
  RegisterAudio(r);
  RegisterPhysics(r);
  RegisterRender(r);
  RegisterUi(r);
  RegisterVehicles(r);
  (void)r;
}

}  // namespace engine
