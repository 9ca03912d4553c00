#include <array>
#include <cstring>
#include <fstream>

#include "GlRenderFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/drivers/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine::test {
namespace {

using GlRenderer = GlRenderTest;

/// Passes the camera's picture through a material, as the game's screen effects do.
class EffectPass : public Behaviour {
 public:
  std::shared_ptr<Material> material;
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    Graphics::Blit(source, destination, material.get());
  }
};

void PrepareRiverbank() {
  GameObject::Find("Lantern")->GetComponent<Light>()->type = LightType::Point;
}

TEST_F(GlRenderer, TwoRunsOfTheSameSceneGiveTheSameBytes) {
  Load("riverbank.scene.json");
  PrepareRiverbank();
  const Picture first = Render(6);
  Restart();
  Load("riverbank.scene.json");
  PrepareRiverbank();
  const Picture second = Render(6);
  ASSERT_EQ(first.rgba.size(), second.rgba.size());
  EXPECT_TRUE(first.rgba == second.rgba) << "the same frames of the same scene drew differently";
}

TEST_F(GlRenderer, TheWaterMovesWithTime) {
  Load("riverbank.scene.json");
  const Picture early = Render(1);
  const Picture later = Render(20);
  // The lower-left quarter is the bank, which stands still; the band below the horizon is water.
  size_t bankChanged = 0, waterChanged = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) bankChanged += std::memcmp(early.At(x, y), later.At(x, y), 3) != 0;
  for (int y = 100; y < 125; ++y)
    for (int x = 0; x < kWidth; ++x) waterChanged += std::memcmp(early.At(x, y), later.At(x, y), 3) != 0;
  EXPECT_EQ(bankChanged, 0u);
  EXPECT_GT(waterChanged, 1000u);
}

// Of the fixture's six meshes the camera draws the river, the crate ahead and the rail whose middle lies wide
// of the view but whose end shows at the left edge; not the crate behind it, the buoy wide of it or the tower
// beyond its far plane. With culling off all six are drawn, and the picture is the same to the byte.
TEST_F(GlRenderer, CullingLeavesOutOnlyWhatCannotShow) {
  const auto frame = [&](bool culling, int& drawn) {
    Load("culling.scene.json");
    RenderSubsystem& render = *world().engine().GetSubsystem<RenderSubsystem>();
    render.SetCulling(culling);
    const Picture p = Render(1);
    drawn = dynamic_cast<GlRenderBackend&>(render.backend()).meshesDrawn();
    return p;
  };
  int culledCount = 0, allCount = 0;
  const Picture culled = frame(true, culledCount);
  EXPECT_EQ(culledCount, 3);
  for (int x = 0; x < 12; ++x) {
    const uint8_t* px = culled.At(x, kHeight / 2);
    EXPECT_TRUE(px[0] > px[1] + 100 && px[0] > px[2] + 100)
        << "no rail at " << x << ": " << int(px[0]) << " " << int(px[1]) << " " << int(px[2]);
  }
  Restart();
  const Picture all = frame(false, allCount);
  EXPECT_EQ(allCount, 6);
  ASSERT_EQ(culled.rgba.size(), all.rgba.size());
  EXPECT_TRUE(culled.rgba == all.rgba) << "culling changed the picture";
}

struct EffectCase {
  const char* shader;  // null: no effect on the camera
  bool gray;
  bool changesPicture;
};

class GlImageEffect : public GlRenderTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(GlImageEffect, ChangesThePictureAsItsShaderSays) {
  Load("riverbank.scene.json");
  PrepareRiverbank();
  const Picture plain = Render();
  const EffectCase& c = GetParam();
  if (c.shader) {
    auto* pass = Camera::main()->gameObject().AddComponent<EffectPass>();
    pass->material = std::make_shared<Material>(Shader::Find(c.shader));
  }
  const Picture after = Render(1);
  // Same scene one frame later: only the water and the spray may move, so compare the bank (bottom rows).
  size_t coloured = 0, differing = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = after.At(x, y);
      const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
      coloured += spread > 8;
      differing += std::memcmp(p, plain.At(x, y), 3) != 0;
    }
  if (c.gray)
    EXPECT_EQ(coloured, 0u) << "a grayscale pass leaves no colour";
  else
    EXPECT_GT(coloured, 1000u);
  if (c.changesPicture)
    EXPECT_GT(differing, 500u);
  else
    EXPECT_EQ(differing, 0u) << "a copy changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Shaders, GlImageEffect,
                         ::testing::Values(EffectCase{nullptr, false, false},
                                           EffectCase{"Hidden/BlitCopy", false, false},
                                           EffectCase{"Hidden/Grayscale", true, true},
                                           EffectCase{"Hidden/Blur", false, true}),
                         [](const auto& info) {
                           const char* s = info.param.shader;
                           return std::string(s ? std::strchr(s, '/') + 1 : "None");
                         });

TEST_F(GlRenderer, TheScreenshotIsTheFrameTopRowFirst) {
  Load("settings.scene.json");
  const Picture frame = Render();
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "gl-screenshot.png";
  std::string error;
  ASSERT_TRUE(window().SaveScreenshot(file, &error)) << error;
  auto read = Texture2D::LoadFile(file, &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->width(), frame.width);
  ASSERT_EQ(read->height(), frame.height);
  EXPECT_TRUE(read->pixels() == frame.rgba) << "the file shows another picture than the frame";
  std::filesystem::remove(file);

  EXPECT_FALSE(window().SaveScreenshot("/nonexistent-folder/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

// The map's plane is the screen here: 18 pixels a map unit, its middle at the centre of the picture.
TEST_F(GlRenderer, TheMiniMapDrawsItsMarkersWhereTheyLieAndHoldsOnlyTheGoalAtItsEdge) {
  Load("minimap.scene.json");
  const Picture p = Render();
  const auto colour = [&](int x, int y) {
    const uint8_t* c = p.At(x, y);
    return std::array<int, 3>{c[0], c[1], c[2]};
  };
  using RGB = std::array<int, 3>;
  EXPECT_EQ(colour(160, 126), (RGB{255, 0, 0})) << "20 m ahead is 2 map units up";
  EXPECT_EQ(colour(205, 90), (RGB{0, 255, 0})) << "far to the right, held at the edge";
  EXPECT_EQ(colour(160, 45), (RGB{0, 0, 0})) << "far behind, off the map";
  EXPECT_EQ(colour(124, 90), (RGB{0, 0, 0})) << "a hidden marker is not drawn";
}

}  // namespace
}  // namespace engine::test
