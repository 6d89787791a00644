/*
 * Recolours the scene once at start when the stored setting is 1. One pass over its objects
 * switches the cues on and rewrites mesh colours in place: meshes under a cue are left alone,
 * those under an arrow object take the arrow colour, the rest go through the colour pairs.
 */
#include "play/ColorBlindPalette.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace play {

REGISTER_COMPONENT(ColorBlindPalette) {
  t.Field("fromColors", &ColorBlindPalette::fromColors)
      .Field("toColors", &ColorBlindPalette::toColors)
      .Field("arrow", &ColorBlindPalette::arrow)
      .Field("arrowColor", &ColorBlindPalette::arrowColor);
}

namespace {

// Scene colours are written as hex and read back as floats: equal within a step of 8 bits.
bool SameColour(const platform::Color& a, const platform::Color& b) {
  // The limit is below one 8-bit step (1/255, about 0.0039), so neighbouring hex values stay
  // distinct while float rounding passes. Alpha is not compared.
  return std::fabs(a.r - b.r) < 0.003f && std::fabs(a.g - b.g) < 0.003f && std::fabs(a.b - b.b) < 0.003f;
}

}  // namespace

void ColorBlindPalette::Start() {
  if (platform::SaveStore::Get().GetInt(progress::keys::colorBlind) == 1) Apply();
}

void ColorBlindPalette::Apply() {
  // A second pass could swap a colour again where one pair's result is another pair's source.
  if (applied_) return;
  applied_ = true;
  const platform::Scene& scene = gameObject().scene() ? *gameObject().scene() : platform::SceneManager::GetActiveScene();
  std::vector<platform::GameObject*> arrowObjects;
  for (auto& a : arrow)
    if (a) arrowObjects.push_back(a.get());
  // Tests the object itself, then each parent up to the root, so nested meshes count too.
  auto under = [](platform::GameObject& g, auto&& test) {
    for (platform::Transform* t = &g.transform(); t; t = t->parent())
      if (test(t->gameObject())) return true;
    return false;
  };
  auto isArrow = [&](platform::GameObject& a) {
    return std::find(arrowObjects.begin(), arrowObjects.end(), &a) != arrowObjects.end();
  };
  auto isCue = [](platform::GameObject& a) { return a.name() == kCueName; };
  // Gathered first: showing the cues wakes components while the scene is walked otherwise.
  const std::vector<platform::GameObject*> all = scene.FindAll([](platform::GameObject&) { return true; });
  const std::size_t pairs = std::min(fromColors.size(), toColors.size());
  for (platform::GameObject* g : all) {
    if (isCue(*g)) g->SetActive(true);
    auto* renderer = g->GetComponent<platform::MeshRenderer>();
    if (!renderer || under(*g, isCue)) continue;  // the cues keep their own colours
    platform::Color& c = renderer->material().color;
    if (under(*g, isArrow)) {
      c = {arrowColor.r, arrowColor.g, arrowColor.b, c.a};
      continue;
    }
    for (std::size_t i = 0; i < pairs; ++i) {
      if (!SameColour(c, fromColors[i])) continue;
      c = {toColors[i].r, toColors[i].g, toColors[i].b, c.a};
      // One swap per mesh: with pairs A to B and B to C, a mesh of colour A ends as B.
      break;
    }
  }
}

}  // namespace play
