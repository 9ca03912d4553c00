/*
 * Loads widgets from scene text and checks that they work from their written settings alone, and
 * that a faulty clip is refused with its location. The scene's bindings refer to the receiver by
 * its id, so a press on a loaded widget ends as a call recorded under the receiver's name.
 * LoadSceneText returns an empty optional on success and a message on failure, which both tests
 * examine before going further.
 */
#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

using SceneWidgets = UiTest;

// The settings panel as a scene file would hold it: a volume slider whose range is written after its value
// and a toggle that starts off, both bound to a receiver.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "objects": [
    {"name": "Receiver", "id": "rx", "components": [{"type": "UiJournal"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 3}],
     "children": [
      {"name": "SoundsSlider", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [100, 100], "sizeDelta": [200, 20]},
        {"type": "Image", "color": [1, 1, 1, 0.5]},
        {"type": "Slider", "value": 8, "minValue": 0, "maxValue": 10, "wholeNumbers": true,
         "onValueChanged": [{"target": "@rx", "method": "Float"}]}]},
      {"name": "MusicToggle", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "sizeDelta": [50, 50]},
        {"type": "Image"},
        {"type": "Toggle", "isOn": false, "onValueChanged": [{"target": "@rx", "method": "Bool"}]}]}
    ]},
    {"name": "animation1", "components": [
      {"type": "Sprite", "texture": "idle"},
      {"type": "SpriteAnimator", "playAutomatically": true,
       "clips": [{"name": "spin", "frames": ["a", "b"], "fps": 10}]}]}
  ]
})";

TEST_F(SceneWidgets, LoadFromASceneAndWorkThroughTheirBindings) {
  ASSERT_EQ(world.LoadSceneText(kPanel), std::nullopt);
  auto* slider = GameObject::Find("SoundsSlider")->GetComponent<Slider>();
  auto* toggle = GameObject::Find("MusicToggle")->GetComponent<Toggle>();
  // The 8 has to survive being read ahead of its range of 0 to 10.
  EXPECT_FLOAT_EQ(slider->value(), 8);
  EXPECT_FALSE(toggle->isOn());

  // The slider runs from x = 100 to 300, so 150 is a quarter of the way: 2.5 on a range of 0 to
  // 10, which wholeNumbers turns into 2.
  world.PressAt(150, 110);  // a quarter of the way along
  world.ReleaseAt(150, 110);
  world.Tap("MusicToggle");
  // Just two calls are expected, so setting the initial 8 and false during loading must not notify
  // the receiver.
  EXPECT_EQ(Take(), (Calls{"Receiver.Float(2)", "Receiver.Bool(true)"}));

  auto* animator = GameObject::Find("animation1")->GetComponent<SpriteAnimator>();
  world.Step(2, 0.1f);
  // Nothing here calls Play; playAutomatically alone must have started "spin".
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_EQ(animator->currentClip(), "spin");
}

TEST_F(SceneWidgets, ABadClipIsRefusedWithWhereItIs) {
  const std::string bad = R"({"objects": [{"name": "a", "components": [
      {"type": "SpriteAnimator", "clips": [{"name": "spin", "frames": ["a"], "speed": 3}]}]}]})";
  const auto error = world.LoadSceneText(bad);
  // Ends the test when loading unexpectedly succeeds, since the lines below dereference the
  // message.
  ASSERT_TRUE(error.has_value());
  // The path counts from zero through the nested arrays and ends at the offending key, so the
  // author of a large scene can find it.
  EXPECT_NE(error->find("/objects/0/components/0/clips/0/speed"), std::string::npos) << *error;
  EXPECT_NE(error->find("unknown key 'speed'"), std::string::npos) << *error;
}

}  // namespace
}  // namespace engine::test
