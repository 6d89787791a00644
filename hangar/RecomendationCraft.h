#pragma once
// The level-finish screen's craft offer: the cheapest craft of 1..11 the balance covers and the
// player does not own, bought and put into use with one press.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hangar {

class RecomendationCraft : public platform::Component {
  COMPONENT(RecomendationCraft)
 public:
  platform::Ref<platform::Image> _craftImage;
  std::vector<platform::SpriteHandle> imagesRecomendedCrafts;  // index k - 1 for craft k = 1..11
  platform::Ref<platform::Text> _priceOfCraft;

  void ToCheckWhichCraftUse();
  void ButtonUse();
  void ButtonSkip();

  void Start() override { ToCheckWhichCraftUse(); }
};

}  // namespace hangar
