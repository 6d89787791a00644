/*
 * Leads the player from a level's intro cutscene through a black fade to the briefing, and from
 * there into play. The cutscene code raises a flag in AllCutScenesScript; Update consumes it,
 * starts the fade and schedules the swap of scenes for the moment the screen is black. Update
 * works out the overlay colour and OnGUI hands it to the image. AcceptInstructions then brings up
 * the HUD and the chosen controls.
 */
#include "play/FadeInFadeOutForLevels.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "presentation/AllCutScenesScript.h"
#include "progress/LevelTable.h"
#include "progress/instructionsForUsers.h"
#include "state/FrontendState.h"
#include "progress/StoreKeys.h"

namespace play {

using presentation::AllCutScenesScript;

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

REGISTER_COMPONENT(FadeInFadeOutForLevels) {
  using F = FadeInFadeOutForLevels;
  t.Field("blk", &F::blk)
      .Field("fadeImage", &F::fadeImage)
      .Field("fade", &F::fade)
      .Field("alph", &F::alph)
      .Field("level_11_15_CutScenData", &F::level_11_15_CutScenData)
      .Field("level_19_22_CutScenData", &F::level_19_22_CutScenData)
      .Field("level_23_26_CutScenData", &F::level_23_26_CutScenData)
      .Field("level_31_34_CutScenData", &F::level_31_34_CutScenData)
      .Field("level_35_38_CutScenData", &F::level_35_38_CutScenData)
      .Field("level_27_30_CutScenData_Part_1", &F::level_27_30_CutScenData_Part_1)
      .Field("level_27_30_CutScenData_Part_2", &F::level_27_30_CutScenData_Part_2)
      .Field("screenScenData", &F::screenScenData)
      .Field("panelAcceptInstructions", &F::panelAcceptInstructions)
      .Field("timeArea", &F::timeArea)
      .Field("_hudmanangerOnOff", &F::_hudmanangerOnOff)
      .Field("slidingControls", &F::slidingControls)
      .Field("tiltControls", &F::tiltControls)
      .Field("joyStickControls", &F::joyStickControls)
      .Field("levelNoOpen", &F::levelNoOpen)
      .Method("hudOff", &F::hudOff)
      .Method("AcceptInstructions", &F::AcceptInstructions)
      .Method("CutSceneOff", &F::CutSceneOff)
      .Method("SecondCutSceneAfterCutOff", &F::SecondCutSceneAfterCutOff)
      .Method("WhiteScreen", &F::WhiteScreen)
      .Method("ControlStaticbool", &F::ControlStaticbool);
}

// Finds the intro through the level's table row. A missing row is treated like a level without an
// intro and gives null. For the two-part parking intro this is the first part;
// SecondCutSceneAfterCutOff brings in the second.
platform::GameObject* FadeInFadeOutForLevels::IntroFor(int level) const {
  using progress::IntroCutScene;
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  switch (row ? row->introCutScene : IntroCutScene::None) {
    case IntroCutScene::Stunt: return level_23_26_CutScenData;
    case IntroCutScene::Strike: return level_11_15_CutScenData;
    case IntroCutScene::Rescue: return level_19_22_CutScenData;
    case IntroCutScene::Calligraphy: return level_31_34_CutScenData;
    case IntroCutScene::Balloon: return level_35_38_CutScenData;
    case IntroCutScene::Parking: return level_27_30_CutScenData_Part_1;
    case IntroCutScene::None: break;
  }
  return nullptr;
}

void FadeInFadeOutForLevels::Start() {
  Invoke(&FadeInFadeOutForLevels::hudOff, 0.2f);
  infoOfFadeAcceptCross = false;
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  blk = platform::Color::clear();
  // The overlay lies over everything and must never take the taps meant for the controls.
  if (fadeImage) fadeImage->raycastTarget = false;
  SetActive(timeArea, false);
  // With an intro, the briefing waits until CutSceneOff shows it; without one it shows at once.
  if (platform::GameObject* intro = IntroFor(levelNoOpen)) {
    intro->SetActive(true);
    SetActive(screenScenData, false);
  } else {
    SetActive(panelAcceptInstructions, true);
  }
}

void FadeInFadeOutForLevels::Update() {
  if (AllCutScenesScript::part_1_FadeInOutInfo) {
    // The flag is lowered as soon as it is seen, so one request starts one fade; left up, it would
    // flip fade again in the next frame.
    AllCutScenesScript::part_1_FadeInOutInfo = false;
    fade = !fade;
    // At half a unit of alpha per second a clear overlay needs 2 seconds to turn black. The parts
    // are swapped just then, and the screen starts to clear 0.2 seconds later.
    Invoke(&FadeInFadeOutForLevels::SecondCutSceneAfterCutOff, 2.0f);
    Invoke(&FadeInFadeOutForLevels::WhiteScreen, 2.2f);
  }
  if (AllCutScenesScript::fadeInOutInfo) {
    AllCutScenesScript::fadeInOutInfo = false;
    fade = !fade;
    Invoke(&FadeInFadeOutForLevels::CutSceneOff, 2.0f);
    Invoke(&FadeInFadeOutForLevels::WhiteScreen, 2.2f);
  }
  const float step = 0.5f * platform::Time::deltaTime();
  bool changed = false;
  // The limits 0 and 1 stop the alpha from overshooting on a long frame, and once it rests at
  // either end the colour is left alone.
  if (!fade && alph > 0) {
    alph = platform::Mathf::Max(0.0f, alph - step);
    changed = true;
  } else if (fade && alph < 1) {
    alph = platform::Mathf::Min(1.0f, alph + step);
    changed = true;
  }
  if (changed) blk = platform::Color{0, 0, 0, alph};
}

void FadeInFadeOutForLevels::OnGUI() {
  if (fadeImage) fadeImage->color = blk;
}

void FadeInFadeOutForLevels::hudOff() { SetActive(_hudmanangerOnOff, false); }

void FadeInFadeOutForLevels::AcceptInstructions() {
  state::FrontendState::currenpanel = "panelGamePlay";
  state::FrontendState::currentState = state::MainMenuState::MainMenuScreen;
  infoOfFadeAcceptCross = true;
  SetActive(screenScenData, false);
  SetActive(panelAcceptInstructions, false);
  SetActive(_hudmanangerOnOff, true);
  SetActive(timeArea, true);
  // Off and on again within one call, so it ends up active even when an intro had switched it off
  // in Start.
  SetActive(screenScenData, true);
  const int scheme = platform::SaveStore::Get().GetInt(progress::keys::ChooseControls);
  // Exactly one control set is on for the schemes 0 tilt, 1 sliding and 2 joystick. Any other
  // stored value leaves all three as authored.
  if (scheme >= 0 && scheme <= 2) {
    SetActive(tiltControls, scheme == 0);
    SetActive(slidingControls, scheme == 1);
    SetActive(joyStickControls, scheme == 2);
  }
  // Lowers infoOfFadeAcceptCross again, so the flag stays up for one second after the briefing is
  // accepted.
  Invoke(&FadeInFadeOutForLevels::ControlStaticbool, 1.0f);
}

void FadeInFadeOutForLevels::CutSceneOff() {
  SetActive(panelAcceptInstructions, true);
  // The briefing's labels live with the in-play hints under screenScenData, which the intro
  // switched off before they could be written: write them now that the panel shows.
  if (screenScenData) {
    if (auto* briefing = screenScenData->GetComponentInChildren<progress::instructionsForUsers>(true)) {
      briefing->FirstInstructionTest();
    }
  }
  // The first half of the two-part intro has already made way for the second.
  SetActive(level_11_15_CutScenData, false);
  SetActive(level_19_22_CutScenData, false);
  SetActive(level_23_26_CutScenData, false);
  SetActive(level_31_34_CutScenData, false);
  SetActive(level_35_38_CutScenData, false);
  SetActive(level_27_30_CutScenData_Part_2, false);
}

// Runs under the black overlay between the two parking parts. The second part ends like the other
// intros, through fadeInOutInfo and CutSceneOff.
void FadeInFadeOutForLevels::SecondCutSceneAfterCutOff() {
  SetActive(level_27_30_CutScenData_Part_1, false);
  SetActive(level_27_30_CutScenData_Part_2, true);
}

// Only turns the fade around; Update then takes 2 seconds to bring a black overlay back to clear.
void FadeInFadeOutForLevels::WhiteScreen() { fade = false; }

void FadeInFadeOutForLevels::ControlStaticbool() { infoOfFadeAcceptCross = false; }

}  // namespace play
