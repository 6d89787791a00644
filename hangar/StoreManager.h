#pragma once
// The hangar's Buy and Use buttons and its coin display. Buy pays the shown craft's price, or,
// when the balance falls short, offers a rewarded video that unlocks it without taking coins; Use
// stores the shown craft under "PlaneInUse" when it is owned and goes on to the mode selection.
//
// `mainMenu` (the menu controller) is told when the hangar view ends, so the orbit camera gets the
// whole screen back and the hangar camera goes off.
#include <array>

#include "frontend/MainMenu.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hangar {

class StoreManager : public platform::Component {
  COMPONENT(StoreManager)
 public:
  static constexpr const char* kMenuScene = "SceneMenu";
  static constexpr float kMessageSeconds = 2.0f;

  platform::Ref<platform::Button> btnBuy, btnUse;
  platform::Ref<platform::GameObject> panelHangerStoreSelection, panelChapterModeSelection, storeCrafts;
  platform::Ref<platform::Text> _coins_Text;
  platform::Ref<platform::Text> Notif;
  platform::Ref<platform::GameObject> ImageNotification;
  platform::Ref<frontend::MainMenu> mainMenu;
  // Copies of "BoughtCraft1".."BoughtCraft12", refreshed every frame in the menu scene.
  std::array<int, 12> unlockedAirCraft{};
  int planeInUse = 0;
  platform::AudioClipHandle buttonSoundPlay;
  platform::Ref<platform::AudioSource> Source;

  void BuyCraft();
  void UseCraft();
  void AddCoins(int value);
  void setCoins();
  void TextRemoved();

  void Start() override;
  void Update() override;

 private:
  void ReadFlags();
  void UpdateButtons();
  void Click();
  void MarkOwned(int craft);
  void ShowBought(int craft);
  void ChooseCraft(int craft);
};

}  // namespace hangar
