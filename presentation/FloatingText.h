#pragma once
// The scene-wide service of floating texts: rewards, damage numbers, "miss". Callers name a style
// by its index in the type list, give a world position and the text; a pooled text object of
// that style shows it and returns to the pool when its animation ends.
//
// Scene: one object under the HUD canvas, stretched over it. `objectToPool` is the text template
// (a FloatingTextComponent with its label), `textTypeList` the styles, `targetCamera` the camera
// whose screen the texts follow. Styles used by the game: 0 rewards, 1 damage numbers, 2 critical
// hits, 3 misses, 4 area damage, 5 the parking reward, 6 the parking label.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"
#include "presentation/FloatingTextComponent.h"
#include "presentation/ScriptableTextTypeList.h"

namespace presentation {

class FloatingText : public platform::Component {
  COMPONENT(FloatingText)
 public:
  // The live service; null once its object is gone.
  static inline platform::Ref<FloatingText> instance;

  platform::Ref<platform::Camera> targetCamera;
  int poolSize = 5;  // objects made per style up front
  platform::Ref<platform::GameObject> objectToPool;
  platform::Ref<ScriptableTextTypeList> textTypeList;

  struct Pool {
    platform::Ref<platform::Transform> poolHolder;
    std::vector<platform::Ref<platform::GameObject>> objects;
    std::vector<platform::Ref<FloatingTextComponent>> components;
  };
  std::vector<Pool> objectPool;

  void Start() override;
  void OnDestroy() override;

  // Shows msg in style listPosition over the world position pos. An unknown style is ignored.
  void InitializeScriptableText(int listPosition, platform::Vector3 pos, const std::string& msg);

 private:
  // A new pooled copy of the template under the style's parent, inactive.
  void AddToPool(Pool& pool);
};

}  // namespace presentation
