#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/platform/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

using Calls = std::vector<std::string>;

/// Writes every bound call it gets into the test's list, as "object.method(arg)".
class UiJournal : public Behaviour {
 public:
  void Hit() { Note("Hit", ""); }
  void Float(float v) { Note("Float", fmt::format("{:g}", v)); }
  void Bool(bool v) { Note("Bool", v ? "true" : "false"); }
  void Text(const std::string& v) { Note("Text", v); }

  static void Register() {
    Registry::Instance()
        .Behaviour<UiJournal>("UiJournal")
        .Method("Hit", &UiJournal::Hit)
        .Method("Float", &UiJournal::Float)
        .Method("Bool", &UiJournal::Bool)
        .Method("Text", &UiJournal::Text);
  }
  static inline Calls* sink = nullptr;

 private:
  void Note(const char* method, const std::string& arg) {
    if (sink) sink->push_back(gameObject().name() + "." + method + "(" + arg + ")");
  }
};

/// A 1280 x 720 screen (one canvas unit per pixel) and builders for canvases and widgets placed by their
/// lower-left corner in pixels.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UiJournal::Register();
    UiJournal::sink = &calls;
    Screen::SetResolution(1280, 720, false);
  }
  void TearDown() override {
    UiJournal::sink = nullptr;
    Screen::Reset();
  }

  Calls Take() { return std::exchange(calls, {}); }

  Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* obj = world.Create(name);
    obj->AddComponent<RectTransform>();
    auto* canvas = obj->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }

  /// A widget with an image under `parent`, covering (x, y, w, h) of the parent's rectangle.
  GameObject* MakeWidget(Component* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* obj = world.Create(name, &parent->gameObject());
    auto* rt = obj->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = Vector2::zero();
    rt->pivot = Vector2::zero();
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    obj->AddComponent<Image>();
    return obj;
  }

  /// A button whose click writes "@<name>.Hit()".
  Button* MakeButton(Component* parent, const std::string& name, float x, float y, float w, float h) {
    auto* button = MakeWidget(parent, name, x, y, w, h)->AddComponent<Button>();
    button->onClick.bindings.push_back({Receiver(name), "Hit", {}});
    return button;
  }

  /// The object that writes down calls bound to it under `name`.
  GameObject* Receiver(const std::string& name) {
    const std::string key = "@" + name;
    if (GameObject* obj = GameObject::Find(key)) return obj;
    GameObject* obj = world.Create(key);
    obj->AddComponent<UiJournal>();
    return obj;
  }

  TestWorld world;
  Calls calls;
};

}  // namespace engine::test
