/*
 * Checks how vehicle components come out of scene text and out of copying. One test loads a full
 * scene and compares fields and resolved references with the JSON, and a parameterized one feeds
 * in a single bad value at a time and expects an error that names the field. The last test runs a
 * car under its AI, copies it mid-run and shows that settings carry over while progress and input
 * start afresh.
 */
#include <gmock/gmock.h>

#include "VehicleKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/vehicles/CarAI.h"
#include "engine/vehicles/FollowCamera.h"
#include "engine/vehicles/MiniMapMarker.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

TEST_F(VehicleTest, SceneSetsUpACraftWithItsSoundsAndMarkers) {
  // The references use ids: "@ship" yields the object, and "@hum:AudioSource" yields that
  // component on the object with id "hum". The ship names "hum" before the child that carries the
  // id appears, so references must resolve whatever the order in the text.
  const auto error = world.LoadSceneText(R"({
    "name": "Harbour",
    "objects": [
      {"name": "Ship", "id": "ship", "components": [
        {"type": "BoxCollider", "size": [2, 1, 4]},
        {"type": "Rigidbody", "mass": 2000},
        {"type": "CarController", "kind": "Boat", "maxspeed": 30, "reverseGear": true,
         "engineSound": "@hum:AudioSource", "minEngineSoundPitch": 0.75,
         "wheels": [[0, 0, 1], [0, 0, -1]]},
        {"type": "MiniMapMarker", "icon": "ship", "color": [0, 1, 0, 1], "visible": false}
      ], "children": [{"name": "Hum", "id": "hum", "components": [{"type": "AudioSource", "loop": true}]}]},
      {"name": "Cam", "components": [{"type": "FollowCamera", "target": "@ship", "distance": 12}]}
    ]})");
  // The streamed *error is evaluated only when the assertion fails, which is when the optional
  // holds a message.
  ASSERT_EQ(error, std::nullopt) << *error;
  GameObject* ship = GameObject::Find("Ship");
  ASSERT_NE(ship, nullptr);
  auto* car = ship->GetComponent<CarController>();
  EXPECT_EQ(car->kind, CraftKind::Boat);
  EXPECT_EQ(car->maxspeed, 30);
  EXPECT_TRUE(car->reverseGear);
  EXPECT_EQ(car->engineSound.get(), GameObject::Find("Hum")->GetComponent<AudioSource>());
  EXPECT_EQ(car->wheels.size(), 2u);
  auto* marker = ship->GetComponent<MiniMapMarker>();
  EXPECT_FALSE(marker->visible());
  EXPECT_EQ(marker->icon, "ship");
  EXPECT_EQ(GameObject::Find("Cam")->GetComponent<FollowCamera>()->target.get(), ship);
  // The pitch is set while frames run, not by loading; a ship at rest with no input sits at its
  // minimum of 0.75.
  Frames(1);
  EXPECT_FLOAT_EQ(car->engineSound->pitch, 0.75f);
}

// One refused value: the component type, the raw JSON text of the field with its value, and a part
// of the message that must appear.
struct BadField {
  const char* component;
  const char* field;
  const char* fragment;
};

class VehicleSceneErrors : public VehicleTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(VehicleSceneErrors, ValueThatCannotWorkIsRefusedNamingTheField) {
  const BadField& c = GetParam();
  // For the MiniMap case this gives {"objects": [{"name": "Craft", "components": [{"type":
  // "MiniMap", "zoom": 0}]}]}.
  const std::string json = std::string(R"({"objects": [{"name": "Craft", "components": [{"type": ")") +
                           c.component + "\", " + c.field + "}]}]}";
  const auto error = world.LoadSceneText(json);
  ASSERT_TRUE(error.has_value()) << json;
  EXPECT_THAT(*error, HasSubstr(c.fragment));
  // A refused scene must leave nothing behind, not even the object whose component failed.
  EXPECT_EQ(GameObject::Find("Craft"), nullptr);
}

// Limits are probed just outside what is allowed: zero where a value must be above zero, a
// negative where zero is still accepted, and nine wheel points against a maximum of eight.
INSTANTIATE_TEST_SUITE_P(
    Refused, VehicleSceneErrors,
    ::testing::Values(
        BadField{"CarController", R"("maxspeed": -20)",
                 "/objects/0/components/0/maxspeed: maxspeed must be zero or more, got -20"},
        BadField{"CarController", R"("kind": "Hovercraft")", "/objects/0/components/0/kind"},
        BadField{"CarController", R"("suspensionFrequency": 0)",
                 "suspensionFrequency must be above zero, got 0"},
        BadField{"CarController",
                 R"("wheels": [[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]])",
                 "wheels: at most 8 wheel points, got 9"},
        BadField{"BikeController", R"("forwardSpeedLimit": -1.5)",
                 "forwardSpeedLimit must be zero or more, got -1.5"},
        BadField{"NavAgent", R"("stoppingDistance": -1)", "stoppingDistance must be zero or more"},
        BadField{"MiniMap", R"("zoom": 0)", "zoom must be above zero"},
        BadField{"CarAI", R"("reachDistance": 0)", "reachDistance must be above zero"}));

TEST_F(VehicleTest, CopiesTakeTheSettingsButNoneOfTheRunningState) {
  Ground();
  Pedals();
  CarController* car = Craft("Rival", {}, CraftKind::Land);
  car->maxspeed = 33;
  auto* ai = car->gameObject().AddComponent<CarAI>();
  GameObject* far = world.Create("Far");
  far->transform().SetPosition({0, 0, 500});
  // "Near" stays at the origin, where the car starts, so it counts as reached early on. "Far" is
  // 500 units off, out of range for a 2 s run, which holds the count at exactly 1.
  ai->waypoints = {world.Create("Near"), far};
  gas->pressed = true;
  Frames(FramesFor(2));
  ASSERT_EQ(ai->reachedCount(), 1);
  ASSERT_TRUE(car->hasInputOverride());
  // The pedal's travel is one of its scene fields, so its copy is where the pedal is.
  Pedal* pedalCopy = Instantiate(&gas->gameObject())->GetComponent<Pedal>();
  EXPECT_TRUE(pedalCopy->pressed);
  EXPECT_EQ(pedalCopy->input, gas->input);

  // The copy is set 20 units to the side, clear of the original, and at ride height because
  // Craft's own height adjustment is not applied here.
  GameObject* copy = Instantiate(&car->gameObject(), {20, car->rideHeight, 0}, Quaternion::identity());
  auto* carCopy = copy->GetComponent<CarController>();
  auto* aiCopy = copy->GetComponent<CarAI>();
  EXPECT_EQ(carCopy->maxspeed, 33);
  EXPECT_FALSE(carCopy->hasInputOverride());
  // Read before another frame runs, so these are the values the copy was born with and not
  // progress of its own.
  EXPECT_EQ(aiCopy->reachedCount(), 0);
  EXPECT_EQ(aiCopy->currentWaypoint(), 0);
  EXPECT_EQ(aiCopy->waypoints.size(), 2u);
  Frames(FramesFor(2));
  EXPECT_GT(carCopy->speed(), 5) << "the copy drives its own body";
  EXPECT_GT(car->speed(), 5);
  // If the copy still pointed at the original's body, both speeds above could pass with a single
  // car moving.
  EXPECT_NE(&Body(carCopy), &Body(car));
}

}  // namespace
}  // namespace engine::test
