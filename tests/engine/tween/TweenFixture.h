/*
 * Gives the tween tests a world, objects to tween and a record of the completions they cause.
 * SetUp points the receivers' static journal at the test's own vector and TearDown clears the
 * pointer, so all receivers of one test write to one list. Make() puts a labelled receiver on each
 * object, and Take() hands over the entries so far and empties the list, so each check sees only
 * what is new.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/core/ColorTarget.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine::test {

/// Receives tween completions by name and notes them, with the frame, in a shared journal.
class TweenReceiver : public Behaviour {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  std::string label = "r";
  std::function<void(TweenReceiver&)> onUpdate;
  std::function<void(TweenReceiver&)> onDone;

  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void Done() {
    Note("Done");
    if (onDone) onDone(*this);
  }
  void Take(int v) { Note("Take" + std::to_string(v)); }
  // Sets the scale to 0, so scaled time stands still once this completion has run.
  void EnableTimeScale() {
    Note("EnableTimeScale");
    Time::timeScale = 0;
  }

  void Note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what + "@" + std::to_string(Time::frameCount));
  }

  static void Register() {
    Registry::Instance()
        .Behaviour<TweenReceiver>("TweenReceiver")
        .Method("Done", &TweenReceiver::Done)
        .Method("Take", &TweenReceiver::Take)
        .Method("EnableTimeScale", &TweenReceiver::EnableTimeScale);
  }
};

/// A behaviour with no completion methods at all.
class Bystander : public Behaviour {};

/// Stands in for a renderer or image: a colour a colour tween can drive.
class Tint : public Behaviour, public ColorTarget {
 public:
  Color color{1, 1, 1, 0};
  // Counts writes, so that a write of an unchanged colour can be seen too.
  int writes = 0;
  Color tweenColor() const override { return color; }
  void SetTweenColor(const Color& c) override {
    color = c;
    ++writes;
  }
};

using Journal = std::vector<std::string>;

class TweenTest : public ::testing::Test {
 protected:
  // Runs before each test, so the same behaviour is registered again and again in one process.
  void SetUp() override {
    TweenReceiver::journal = &journal;
    TweenReceiver::Register();
  }
  void TearDown() override { TweenReceiver::journal = nullptr; }

  /// An object with a receiver labelled as the object.
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* obj = world.Create(name, parent);
    obj->AddComponent<TweenReceiver>()->label = name;
    return obj;
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  TweenSystem& system() { return *world.engine().GetSubsystem<TweenSystem>(); }

  // Declared before the world and so destroyed after it. By then TearDown has cleared the static
  // pointer, and Note() does nothing while the world's objects go.
  std::vector<std::string> journal;
  TestWorld world;
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

}  // namespace engine::test
