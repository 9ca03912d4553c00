#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/drivers/gl/DesktopRenderer.h"
#include "engine/drivers/gl/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SourceTree.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"

namespace engine::test {

/// A frame read back from the GL backend: RGBA rows from the bottom up.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

/// A 320 x 180 offscreen GL window with the desktop renderer installed in a fresh test world. Skips the test
/// when this machine cannot make an OpenGL 3.3 context.
class GlRenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;

  void SetUp() override {
    // Before SDL starts: no display is needed, only EGL and Mesa.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Mesa's software rasterizer starts a thread per core; with that many the leak checker's sweep at exit
    // has been seen to crash walking their thread-local storage. A few threads draw these small pictures
    // just as well (and the same, whatever their number).
    setenv("LP_NUM_THREADS", "4", 0);
    world_ = std::make_unique<TestWorld>(game::Register);
    std::string error;
    window_ = GlWindow::Create("render tests", kWidth, kHeight, error);
    if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    ASSERT_TRUE(InstallDesktopRenderer(world_->engine(), *window_, error)) << error;
  }

  void TearDown() override {
    // GL objects go while their context is still there.
    world_.reset();
    window_.reset();
  }

  /// A fresh world on the same window, as a second run of the game would start.
  void Restart() {
    world_.reset();
    world_ = std::make_unique<TestWorld>(game::Register);
    // The fresh world put the screen back to its default size; the window is still 320 x 180.
    Screen::ReportSize(window_->width(), window_->height());
    std::string error;
    ASSERT_TRUE(InstallDesktopRenderer(world_->engine(), *window_, error)) << error;
  }

  /// A fresh world on a window made again at `width` x `height`, which the game first lays out as the usual
  /// 320 x 180 until ReportWindowSize: a window the player drags to another size while the game runs.
  void ReopenWindow(int width, int height) {
    world_.reset();
    window_.reset();
    world_ = std::make_unique<TestWorld>(game::Register);
    std::string error;
    window_ = GlWindow::Create("render tests", width, height, error);
    ASSERT_TRUE(window_) << error;
    Screen::ReportSize(kWidth, kHeight);
    ASSERT_TRUE(InstallDesktopRenderer(world_->engine(), *window_, error)) << error;
  }
  /// The window's size reaches the game, as its resize event does.
  void ReportWindowSize() { Screen::ReportSize(window_->width(), window_->height()); }

  TestWorld& world() { return *world_; }
  GlWindow& window() { return *window_; }

  static std::filesystem::path Fixture(const std::string& name) {
    return (engine::SourceDir() / "tests") / "render" / "fixtures" / name;
  }
  static std::filesystem::path Reference(const std::string& name) {
    return (engine::SourceDir() / "tests") / "render" / "reference" / (name + ".png");
  }

  void Load(const std::string& fixture) {
    const auto error = world_->LoadSceneFile(Fixture(fixture));
    ASSERT_FALSE(error.has_value()) << *error;
  }

  /// Runs `frames` frames of 1/30 s and reads the last one back.
  Picture Render(int frames = 3) {
    world_->Step(frames, 1.0f / 30.0f);
    Picture p;
    RenderBackend& backend = world_->engine().GetSubsystem<RenderSubsystem>()->backend();
    EXPECT_TRUE(backend.ReadScreen(p.rgba, p.width, p.height));
    return p;
  }

  /// Compares with the committed picture `name`: every channel within 2 for 99.5% of the pixels. With
  /// RIVERBOUND_UPDATE_REFERENCES=1 the picture is written as the new reference instead.
  void ExpectLooksLikeReference(const Picture& actual, const std::string& name) {
    const std::filesystem::path reference = Reference(name);
    const char* update = std::getenv("RIVERBOUND_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
      std::string error;
      ASSERT_TRUE(window_->SaveScreenshot(reference, &error)) << error;
      std::cout << "wrote " << reference.string() << "\n";
      return;
    }
    std::string error;
    auto expected = Texture2D::LoadFile(reference, &error);
    ASSERT_TRUE(expected) << "no reference picture " << reference.string() << " (" << error
                          << "); make it with scripts/update-render-references";
    const std::filesystem::path written =
        std::filesystem::path(::testing::TempDir()) / (name + ".actual.png");
    ASSERT_EQ(expected->width(), actual.width);
    ASSERT_EQ(expected->height(), actual.height);
    size_t off = 0, worst = 0;
    const auto& want = expected->pixels();
    for (size_t i = 0; i < actual.rgba.size(); i += 4) {
      size_t d = 0;
      for (size_t c = 0; c < 3; ++c) {
        const int diff = std::abs(int(want[i + c]) - int(actual.rgba[i + c]));
        d = std::max(d, static_cast<size_t>(diff));
      }
      worst = std::max(worst, d);
      if (d > 2) ++off;
    }
    const size_t pixels = actual.rgba.size() / 4;
    if (off * 1000 > pixels * 5) {
      window_->SaveScreenshot(written);
      ADD_FAILURE() << name << ": " << off << " of " << pixels << " pixels differ by more than 2 (worst "
                    << worst << "); this run's picture is " << written.string();
    }
  }

 private:
  std::unique_ptr<TestWorld> world_;
  std::unique_ptr<GlWindow> window_;
};

}  // namespace engine::test
