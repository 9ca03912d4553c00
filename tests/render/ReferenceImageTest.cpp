#include "GlRenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

using ReferenceImage = GlRenderTest;

// The component key "type" hides these fields from scene files, so the fixtures set them here.
void MakePointLight(const char* name) {
  GameObject::Find(name)->GetComponent<Light>()->type = LightType::Point;
}
void MakeFilled(const char* name) {
  GameObject::Find(name)->GetComponent<Image>()->type = ImageType::Filled;
}

TEST_F(ReferenceImage, LitPrimitivesWithWaterFogAndSky) {
  Load("riverbank.scene.json");
  MakePointLight("Lantern");
  ExpectLooksLikeReference(Render(6), "riverbank");
}

TEST_F(ReferenceImage, SpriteHudWithTextOverTheWorldAndAMapViewport) {
  Load("hud.scene.json");
  ExpectLooksLikeReference(Render(), "hud");
}

TEST_F(ReferenceImage, CanvasWithFilledImagesASliderAToggleAndButtons) {
  Load("settings.scene.json");
  MakeFilled("Loading Bar");
  MakeFilled("Countdown Ring");
  ExpectLooksLikeReference(Render(), "settings");
}

}  // namespace
}  // namespace engine::test
