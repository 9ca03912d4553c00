/*
 * Runs a camera's picture through a shader whose inputs are refreshed on every render. Start
 * publishes this camera's threshold and dot size to the shared statics, and Update copies them
 * back each frame, so the last camera to start decides for all. OnRenderImage then feeds the
 * material and blits through it.
 */
#include "game/effects/Clay_Shader.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/Resources.h"

namespace game {

namespace {

// Cells lie a quarter of the atlas apart, x rising along a row and y falling by 0.25 between rows.
constexpr std::array<Clay_Shader::Cell, 9> kCells = {{
    {0.75f, 0.5f},
    {0, 0.25f},
    {0.25f, 0.25f},
    {0.5f, 0.25f},
    {0.75f, 0.25f},
    {0, 0},
    {0.25f, 0},
    {0.5f, 0},
    {0.75f, 0},
}};
constexpr float kTimeWrap = 100;

bool ImageEffectsRun() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  auto* render = e ? e->GetSubsystem<engine::RenderSubsystem>() : nullptr;
  return render && render->backend().supportsImageEffects();
}

}  // namespace

Clay_Shader::Cell Clay_Shader::CellOf(int background) {
  // Numbers outside 0 to 8 share the cell of background 5.
  if (background < 0 || background >= static_cast<int>(kCells.size())) return {0, 0};
  return kCells[static_cast<size_t>(background)];
}

float Clay_Shader::Whole(float v) {
  // So 2.5 becomes 2 and 3.5 becomes 4.
  return std::nearbyint(v);  // the default rounding mode sends halves to the even neighbour
}

void Clay_Shader::Start() {
  ChangeThreshold = Threshold;
  ChangeDotSize = DotSize;
  std::string error;
  Texture2 = engine::Resources::TextureAtPath(engine::Resources::root(), "textures/ClayShader.png", &error);
  SCShader = engine::Shader::Find("ClayShader/Clay");
  if (!ImageEffectsRun()) SetEnabled(false);
}

void Clay_Shader::Update() {
  Threshold = ChangeThreshold;
  DotSize = ChangeDotSize;
  Background = Whole(Background);
  Inverse = Whole(Inverse);
}

void Clay_Shader::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  if (!SCShader) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  TimeX += engine::Time::deltaTime;
  if (TimeX > kTimeWrap) TimeX = 0;
  // Made on demand, so a camera enabled again after OnDisable gets a new material.
  if (!SCMaterial) SCMaterial = std::make_shared<engine::Material>(SCShader);
  // The cast cuts off fractions, which is why Update rounds first: 2.9 becomes 3 there, not 2
  // here.
  const Cell cell = CellOf(static_cast<int>(Background));
  SCMaterial->SetFloat("_TimeX", TimeX);
  SCMaterial->SetFloat("_Distortion", Threshold);
  SCMaterial->SetFloat("_DotSize", DotSize);
  SCMaterial->SetFloat("_BackGroundX", cell.x);
  SCMaterial->SetFloat("_BackGroundY", cell.y);
  SCMaterial->SetTexture("_MainTex2", Texture2);
  SCMaterial->SetFloat("_Inverse", Inverse);
  engine::Graphics::Blit(source, destination, SCMaterial.get());
}

void Clay_Shader::OnDisable() {
  SCMaterial.reset();
}

}  // namespace game
