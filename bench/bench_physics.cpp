// One fixed physics step of a busy level: 500 loose bodies and 20 vehicle-sized boxes moving around a walled
// yard with 50 trigger volumes, against the same bodies stepped in a bare Bullet world. The figure is the
// ratio of the two: our step (pushing moved objects, our forces and drag, pulling poses, collecting and
// dispatching the trigger and collision events) over the bare world's step: the same gravity and drag put on
// the bodies the way ours does, then Bullet's stepSimulation. Both worlds add the same objects in the same
// order with the same settings, so they run the same simulation to the last bit: the "contacts" and "state"
// counters at the end agree.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr float kDt = 0.03f;
constexpr int kLoose = 500;
constexpr int kVehicles = 20;
constexpr int kTriggers = 50;
// Both worlds run the same 18 s from the same start, so they simulate the same scene.
constexpr int kSteps = 600;
constexpr float kYard = 40;  // half width

struct Body {
  float x, y, z;
  float vx, vz;
  bool sphere;
  bool vehicle;
};
struct Zone {
  float x, z;
};

// The same seeded layout for both worlds.
struct Layout {
  std::vector<Body> bodies;
  std::vector<Zone> zones;
  Layout() {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> speed(-4, 4), place(-kYard + 3, kYard - 3);
    for (int i = 0; i < kLoose; ++i) {
      const float x = -kYard + 3 + static_cast<float>(i % 25) * 3.0f;
      const float z = -kYard + 3 + static_cast<float>(i / 25) * 3.5f;
      bodies.push_back({x, 0.5f, z, speed(rng), speed(rng), i % 5 == 0, false});
    }
    // The vehicles start in a free row along the far wall.
    for (int i = 0; i < kVehicles; ++i)
      bodies.push_back(
          {-kYard + 4 + static_cast<float>(i) * 3.8f, 0.5f, kYard - 4, speed(rng), speed(rng), false, true});
    for (int i = 0; i < kTriggers; ++i) zones.push_back({place(rng), place(rng)});
  }
};

// Bodies slide without friction on a ground that does not bounce, and bounce off the walls and each other, so
// the whole yard stays awake and in contact with the ground.
struct Wall {
  btVector3 pos, half;
  float bounce;
};
std::vector<Wall> Walls() {
  return {{{0, -0.5f, 0}, {kYard, 0.5f, kYard}, 0},
          {{kYard + 0.5f, 1, 0}, {0.5f, 2, kYard}, 1},
          {{-kYard - 0.5f, 1, 0}, {0.5f, 2, kYard}, 1},
          {{0, 1, kYard + 0.5f}, {kYard, 2, 0.5f}, 1},
          {{0, 1, -kYard - 0.5f}, {kYard, 2, 0.5f}, 1}};
}

// How busy the scene was at the end, and a checksum of where every body is, so the two worlds can be seen to
// simulate alike.
void Report(benchmark::State& state, btDiscreteDynamicsWorld& world) {
  int awake = 0, contacts = 0;
  double where = 0;
  for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
    const btCollisionObject* o = world.getCollisionObjectArray()[i];
    if (o->isStaticObject()) continue;
    if (o->isActive()) ++awake;
    const btVector3& p = o->getWorldTransform().getOrigin();
    where += std::fabs(p.x()) + std::fabs(p.y()) + std::fabs(p.z());
  }
  btDispatcher* d = world.getDispatcher();
  for (int i = 0; i < d->getNumManifolds(); ++i)
    contacts += d->getManifoldByIndexInternal(i)->getNumContacts();
  state.counters["awake"] = awake;
  state.counters["contacts"] = contacts;
  state.counters["state"] = where;
}

// What a game script on a vehicle would do with the events: look at them.
class Bumper : public engine::Behaviour {
 public:
  int events = 0;
  void OnCollisionEnter(const engine::Collision& c) override { events += c.contactCount; }
  void OnCollisionStay(const engine::Collision&) override { ++events; }
  void OnTriggerEnter(engine::Collider&) override { ++events; }
  void OnTriggerStay(engine::Collider&) override { ++events; }
};

void BM_EngineFixedStep(benchmark::State& state) {
  engine::TestWorld world;
  engine::Time::fixedDeltaTime = kDt;
  const Layout layout;
  for (const Wall& w : Walls()) {
    engine::GameObject* o = world.Create("Wall");
    o->transform().SetPosition({w.pos.x(), w.pos.y(), w.pos.z()});
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({2 * w.half.x(), 2 * w.half.y(), 2 * w.half.z()});
    box->SetFriction(0);
    box->SetBounciness(w.bounce);
  }
  for (const Zone& z : layout.zones) {
    engine::GameObject* o = world.Create("Zone");
    o->transform().SetPosition({z.x, 1, z.z});
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 2, 4});
    box->SetIsTrigger(true);
  }
  for (const Body& b : layout.bodies) {
    engine::GameObject* o = world.Create(b.vehicle ? "Vehicle" : "Crate");
    o->transform().SetPosition({b.x, b.y, b.z});
    engine::Collider* c = nullptr;
    if (b.sphere) {
      c = o->AddComponent<engine::SphereCollider>();
    } else {
      auto* box = o->AddComponent<engine::BoxCollider>();
      if (b.vehicle) box->SetSize({2, 1, 4});
      c = box;
    }
    c->SetFriction(0);
    c->SetBounciness(1);
    auto* rb = o->AddComponent<engine::Rigidbody>();
    rb->SetMass(b.vehicle ? 1000 : 10);
    // Bullet has no spin cap; lifting ours keeps the two worlds simulating the same motion.
    rb->SetMaxAngularVelocity(1000);
    if (b.vehicle) o->AddComponent<Bumper>();
    rb->SetVelocity({b.vx, 0, b.vz});
  }
  world.Step(1, kDt);
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  const double bulletBefore = physics->world().bulletSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) physics->OnFixedStep(kDt);
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Report(state, physics->world().bullet());
  // The same scene's Bullet step, timed inside ours: what our step costs over Bullet's alone, free of the
  // differences two separate simulations drift into.
  state.counters["over_own_bullet"] = total / (physics->world().bulletSeconds() - bulletBefore);
}
BENCHMARK(BM_EngineFixedStep)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_BareBulletStep(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  // As in ours: gravity and drag are put on the bodies before each step, and only moving bodies get their
  // boxes refreshed.
  world.setGravity(btVector3(0, 0, 0));
  world.setForceUpdateAllAabbs(false);
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  btBoxShape crate(btVector3(0.5f, 0.5f, 0.5f)), vehicle(btVector3(1, 0.5f, 2));
  btSphereShape ball(0.5f);
  const Layout layout;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (const Body& b : layout.bodies) {
    btCollisionShape* shape = b.sphere    ? static_cast<btCollisionShape*>(&ball)
                              : b.vehicle ? &vehicle
                                          : &crate;
    const float mass = b.vehicle ? 1000 : 10;
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(b.x, b.y, b.z));
    auto body = std::make_unique<btRigidBody>(info);
    body->setFriction(0);
    body->setRestitution(1);
    body->setSleepingThresholds(0.1f, 0.1f);
    body->setLinearVelocity(btVector3(b.vx, 0, b.vz));
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
  }
  // Our world puts the bodies in first and the colliders without a body after them; the same order here
  // gives Bullet the same pairs in the same order, so both worlds run the same simulation.
  for (const Wall& w : Walls()) {
    shapes.push_back(std::make_unique<btBoxShape>(w.half));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), w.pos));
    o->setFriction(0);
    o->setRestitution(w.bounce);
    world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    objects.push_back(std::move(o));
  }
  // The trigger volumes sit in the broadphase as ours do, but pair with nothing: ours finds their overlaps
  // itself after the step (part of what our step costs), and Bullet makes no contact points for them.
  btBoxShape zone(btVector3(2, 1, 2));
  for (const Zone& z : layout.zones) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&zone);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(z.x, 1, z.z)));
    o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter, 0);
    objects.push_back(std::move(o));
  }
  // Gravity, and the engine's default angular drag of 0.05 dividing the step's change, as ours applies them.
  const float angularScale = 1 / ((1 + 0.05f * kDt) * (1 + 0.0f * kDt));
  const btVector3 gravity(0, -9.81f, 0);
  std::vector<float> masses;
  for (const Body& b : layout.bodies) masses.push_back(b.vehicle ? 1000 : 10);
  auto step = [&] {
    for (size_t i = 0; i < bodies.size(); ++i) {
      btRigidBody& body = *bodies[i];
      if (!body.isActive()) continue;
      body.setAngularVelocity(body.getAngularVelocity() * angularScale);
      body.applyCentralForce(gravity * masses[i]);
    }
    world.stepSimulation(kDt, 0, kDt);
  };
  step();
  for (auto _ : state) step();
  Report(state, world);
  for (auto& b : bodies) world.removeRigidBody(b.get());
  for (auto& o : objects) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_BareBulletStep)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
BENCHMARK_MAIN();
