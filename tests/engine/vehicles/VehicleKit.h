#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WaterVolume.h"
#include "engine/testing/TestWorld.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/Pedal.h"

namespace engine::test {

/// A world stepping at the gameplay scene's 0.03 s fixed step, one fixed step per frame, with builders for
/// ground, roads, water, craft and pedals.
class VehicleTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.03f;

  void SetUp() override { Time::fixedDeltaTime = kDt; }

  void Frames(int n) { world.Step(n, kDt); }
  static int FramesFor(float seconds) { return static_cast<int>(seconds / kDt + 0.5f); }

  /// A static slab whose top is at y = 0, centred at (x, z).
  GameObject* Ground(float x = 0, float z = 0, Vector3 size = {400, 1, 400}) {
    GameObject* o = world.Create("Ground");
    o->transform().SetPosition({x, -size.y / 2, z});
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }

  /// A flat road of triangles at y = 0, `width` across x and running from z0 for `length`, in square cells.
  MeshCollider* MeshRoad(float z0, float length, float width, float cell) {
    GameObject* o = world.Create("Road");
    const int nx = static_cast<int>(width / cell), nz = static_cast<int>(length / cell);
    std::vector<Vector3> v;
    for (int j = 0; j <= nz; ++j)
      for (int i = 0; i <= nx; ++i) v.push_back({-width / 2 + i * cell, 0, z0 + j * cell});
    std::vector<int> idx;
    for (int j = 0; j < nz; ++j)
      for (int i = 0; i < nx; ++i) {
        const int a = j * (nx + 1) + i, b = a + 1, d = a + nx + 1, c = d + 1;
        idx.insert(idx.end(), {a, c, b, a, d, c});
      }
    auto* mesh = o->AddComponent<MeshCollider>();
    mesh->SetTriangles(std::move(v), std::move(idx));
    return mesh;
  }

  /// Still water whose surface is at y = `surface`.
  WaterVolume* Water(float surface) {
    GameObject* o = world.Create("River");
    o->transform().SetPosition({0, surface - 10, 0});
    auto* w = o->AddComponent<WaterVolume>();
    w->SetSize({1000, 20, 1000});
    w->SetLinearDrag(3);
    w->SetAngularDrag(3);
    return w;
  }

  /// A craft with a box hull. A land craft's box sits on its wheel points (local y = 0 is its underside) and
  /// starts at its ride height; a boat's box is centred on its object.
  CarController* Craft(const std::string& name, Vector3 pos, CraftKind kind, float mass = 1500,
                       Vector3 size = {2, 1, 4}) {
    GameObject* o = world.Create(name);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    auto* car = o->AddComponent<CarController>();
    car->kind = kind;
    if (kind == CraftKind::Land) {
      box->SetCenter({0, size.y / 2, 0});
      pos.y += car->rideHeight;
    }
    o->transform().SetPosition(pos);
    o->AddComponent<Rigidbody>()->SetMass(mass);
    return car;
  }

  Pedal* MakePedal(const std::string& name) { return world.Spawn<Pedal>(name); }
  /// The four on-screen pedals.
  void Pedals() {
    gas = MakePedal("Gas");
    brake = MakePedal("Brake");
    left = MakePedal("Left");
    right = MakePedal("Right");
  }

  static Rigidbody& Body(CarController* car) { return *car->GetComponent<Rigidbody>(); }

  TestWorld world;
  Pedal* gas = nullptr;
  Pedal* brake = nullptr;
  Pedal* left = nullptr;
  Pedal* right = nullptr;
};

}  // namespace engine::test
