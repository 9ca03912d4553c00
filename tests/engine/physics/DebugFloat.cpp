/*
 * Drops a tilted box of 1000 kg into a water volume and prints how it settles: height, tilt,
 * submerged part and speeds. It expects nothing, so the output has to be read.
 */
#include <cmath>
#include <cstdio>
#include "PhysicsKit.h"
namespace engine::test {
TEST_F(PhysicsTest, DebugFloat) {
  GameObject* o = world.Create("River");
  // A centre at -3 and a height of 10 put the surface at y = 2.
  o->transform().SetPosition({0, 2 - 5, 0});
  auto* w = o->AddComponent<WaterVolume>();
  w->SetSize({100, 10, 100});
  w->SetLinearDrag(3);
  w->SetAngularDrag(3);
  GameObject* hull = Box("Hull", {0, 3.5f, 0}, {2, 1, 4}, Kind::Dynamic);
  hull->transform().SetRotation(Quaternion::Euler(0, 30, 12));
  auto* rb = hull->GetComponent<Rigidbody>();
  rb->SetMass(1000);
  for (int i = 0; i < 60; ++i) {
    Steps(5);
    printf("%3d y=%.3f tilt=%.1f sub=%.3f v=%.3f w=%.3f\n", i*5, hull->transform().position().y, Vector3::Angle(hull->transform().up(), Vector3::up()), rb->submergedFraction(), rb->velocity().magnitude(), rb->angularVelocity().magnitude());
  }
}
}
