/*
 * Supplies the components that scene tests load, save and inspect, and registers them under the
 * names used in scene JSON. A test hands RegisterSceneTestTypes to its world, and a scene's "type"
 * strings and field keys then lead to the members bound here. Tracker instances share one static
 * journal, so hook calls from different objects can be read as a single sequence.
 */
#pragma once
#include <array>
#include <string>
#include <vector>
#include "game/register.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EventBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine::test {

enum class Speed { Stop, Slow, Fast };

}  // namespace engine::test

// The test namespace is closed around this because a specialization must sit in a namespace
// enclosing the template. It also has to come before the "speed" field is registered below.
template <>
struct engine::EnumNames<engine::test::Speed> {
  static constexpr std::array<std::pair<std::string_view, engine::test::Speed>, 3> values{
      {{"Stop", engine::test::Speed::Stop},
       {"Slow", engine::test::Speed::Slow},
       {"Fast", engine::test::Speed::Fast}}};
};

namespace engine::test {

/// Notes its hooks as "<label>.<hook>", and in Awake what its references already point at.
class Tracker : public Behaviour {
 public:
  // Shared by all instances and outliving any one world, so a test that compares it must allow for
  // entries left from before.
  static inline std::vector<std::string> journal;
  std::string label = "t";
  Ref<GameObject> target;
  Ref<Tracker> peer;
  int pings = 0;

  // An empty reference prints as "-". A Tracker labelled "vice" with target Bench and a peer
  // labelled "bench" notes "vice.Awake(Bench,bench)": the target gives its object name, the peer
  // its label.
  void Awake() override {
    journal.push_back(label + ".Awake(" + (target ? target->name() : std::string("-")) + "," +
                      (peer ? peer->label : std::string("-")) + ")");
  }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
  void Ping() { ++pings; }
  void Add(int n) { pings += n; }
};

/// One scene-set field of every kind the registry's codecs know.
class AllKinds : public Behaviour {
 public:
  bool flag = false;
  int count = 0;
  float ratio = 0;
  std::string title;
  Vector3 offset{};
  Color tint = Color(0, 0, 0, 1);
  Speed speed = Speed::Stop;
  std::vector<int> steps;
  std::array<float, 3> weights{};
  Ref<GameObject> target;
  Ref<Tracker> tracker;
  EventList onHit;
};

/// A field set through a setter that refuses negative values.
class Gauge : public Behaviour {
 public:
  float level() const { return level_; }
  // Throws before assigning, so a refused value leaves the old level in place; 0 is accepted.
  void SetLevel(float v) {
    if (v < 0) throw FieldError("a level cannot be negative");
    level_ = v;
  }

 private:
  float level_ = 0;
};

/// A component that is not a behaviour.
class Marker : public Component {
 public:
  int value = 0;
};

inline void RegisterSceneTestTypes(Registry& r) {
  // The build list's scenes are the game's own and hold its behaviours.
  game::Register(r);
  // pings has no field name here, so scene text cannot set it; Ping and Add are what event
  // bindings change it through.
  r.Behaviour<Tracker>("Tracker")
      .Field("label", &Tracker::label)
      .Field("target", &Tracker::target)
      .Field("peer", &Tracker::peer)
      .Method("Ping", &Tracker::Ping)
      .Method("Add", &Tracker::Add);
  r.Behaviour<AllKinds>("AllKinds")
      .Field("flag", &AllKinds::flag)
      .Field("count", &AllKinds::count)
      .Field("ratio", &AllKinds::ratio)
      .Field("title", &AllKinds::title)
      .Field("offset", &AllKinds::offset)
      .Field("tint", &AllKinds::tint)
      .Field("speed", &AllKinds::speed)
      .Field("steps", &AllKinds::steps)
      .Field("weights", &AllKinds::weights)
      .Field("target", &AllKinds::target)
      .Field("tracker", &AllKinds::tracker)
      .Field("onHit", &AllKinds::onHit);
  // level_ is private, so the value goes through the getter and setter, which keeps the negative
  // check in force for loaded scenes.
  r.Behaviour<Gauge>("Gauge").Property<float>(
      "level", [](const Gauge& g) { return g.level(); }, [](Gauge& g, const float& v) { g.SetLevel(v); });
  r.Component<Marker>("Marker").Field("value", &Marker::value);
}

}  // namespace engine::test
