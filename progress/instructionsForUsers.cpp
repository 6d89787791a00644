/*
 * Fills the briefing labels from the level catalogue at start, then, once enabled with the
 * briefing flag up, queues delayed calls that write hints and open or close the instruction panel.
 * A level with a hint follows the times in its catalogue entry; one without runs the controls
 * tour, whose steps each write a text and queue their own panel times. Both paths share one label
 * and one panel, and no queued call is cancelled here, so the times of successive texts must not
 * overlap.
 */
#include "progress/instructionsForUsers.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "progress/BriefingFlag.h"
#include "progress/LevelCatalogue.h"
#include "progress/StoreKeys.h"

namespace progress {
namespace {

// Read from the store on each call, so a language changed during play applies from the next text
// written. A missing key gives an empty string, for which Pick returns English.
std::string Lang() { return platform::SaveStore::Get().GetString(keys::lang); }

constexpr TextKey kSomeInstruction{"tour_some_instruction"};
constexpr TextKey kThrottle{"tour_throttle"};
constexpr TextKey kJoystick{"tour_joystick"};
constexpr TextKey kNoJoystick{"tour_no_joystick"};
constexpr TextKey kBrakes{"tour_brakes"};
constexpr TextKey kSpeed{"tour_speed"};
constexpr TextKey kCamera{"tour_camera"};
constexpr TextKey kPause{"tour_pause"};

}  // namespace

REGISTER_COMPONENT(instructionsForUsers) {
  using I = instructionsForUsers;
  t.Field("levelNo", &I::levelNo)
      .Field("_textinfoAboutLevel", &I::_textinfoAboutLevel)
      .Field("_textTime_3Stars", &I::_textTime_3Stars)
      .Field("_textTime_2Stars", &I::_textTime_2Stars)
      .Field("panelInstructions", &I::panelInstructions)
      .Field("_instruction_Text", &I::_instruction_Text)
      .Field("imagePointingTutorial", &I::imagePointingTutorial)
      .Method("FirstInstructionTest", &I::FirstInstructionTest)
      .Method("ToCheckWhichLevelandPos", &I::ToCheckWhichLevelandPos)
      .Method("TextInstructions", &I::TextInstructions)
      .Method("TextInstructionsRemove", &I::TextInstructionsRemove)
      .Method("AddMultipleInstructions", &I::AddMultipleInstructions)
      .Method("Level2Instruction", &I::Level2Instruction)
      .Method("SomeInstruction", &I::SomeInstruction)
      .Method("Throttleinfo", &I::Throttleinfo)
      .Method("ThrottleAnimOffJoyStickStart", &I::ThrottleAnimOffJoyStickStart)
      .Method("JoyStickAnimEnd", &I::JoyStickAnimEnd)
      .Method("BreakAnimEnd", &I::BreakAnimEnd)
      .Method("SpeedAnimEnd", &I::SpeedAnimEnd)
      .Method("CameraAnimEnd", &I::CameraAnimEnd)
      .Method("CloseOrHideEnd", &I::CloseOrHideEnd);
}

void instructionsForUsers::Awake() { levelNo = platform::SaveStore::Get().GetInt(keys::LevelNoOpen); }

void instructionsForUsers::Start() {
  if (imagePointingTutorial) _animatorPointingImage = imagePointingTutorial->GetComponent<platform::Animator>();
  const LevelInfo* level = LevelCatalogue::Find(levelNo);
  // The hand stays only where the level is marked for the controls tour; a level the catalogue
  // does not know hides it too.
  if (imagePointingTutorial && !(level && level->controlsTour)) imagePointingTutorial->SetActive(false);
  FirstInstructionTest();
}

void instructionsForUsers::OnEnable() {
  // Each enable with the flag up queues the whole schedule again, so the flag has to be down
  // before any later enable.
  if (BriefingFlag::infoOfFadeAcceptCross) ToCheckWhichLevelandPos();
}

void instructionsForUsers::FirstInstructionTest() {
  if (levelNo == 0) levelNo = platform::SaveStore::Get().GetInt(keys::LevelNoOpen);  // called before waking
  const LevelInfo* level = LevelCatalogue::Find(levelNo);
  // An unknown level leaves the labels showing what they already held.
  if (!level) return;
  const std::string lang = Lang();
  Write(_textTime_3Stars, LevelCatalogue::StarLabel(*level, 3, lang));
  Write(_textTime_2Stars, LevelCatalogue::StarLabel(*level, 2, lang));
  Write(_textinfoAboutLevel, level->briefing.Pick(lang));
}

void instructionsForUsers::ToCheckWhichLevelandPos() {
  const LevelInfo* level = LevelCatalogue::Find(levelNo);
  if (!level) return;
  // Having no hint is what selects the tour. All eight calls count from now, and each step adds
  // its own panel delays: Throttleinfo at 5 s opens the panel at 6 s and closes it at 13 s, just
  // as the next step begins. That step opens the panel only at 14 s, so the order of the two calls
  // at 13 s does not matter.
  if (!level->hint) {
    using I = instructionsForUsers;
    Invoke(&I::SomeInstruction, 0.3f);
    Invoke(&I::Throttleinfo, 5.0f);
    Invoke(&I::ThrottleAnimOffJoyStickStart, 13.0f);
    Invoke(&I::JoyStickAnimEnd, 21.0f);
    Invoke(&I::BreakAnimEnd, 31.0f);
    Invoke(&I::SpeedAnimEnd, 40.0f);
    Invoke(&I::CameraAnimEnd, 50.0f);
    Invoke(&I::CloseOrHideEnd, 60.0f);
    return;
  }
  // The first text is written at once, before its panel time. A later text has to wait for its own
  // call, or it would replace this one on the shared label.
  Write(_instruction_Text, level->hint->text.Pick(Lang()));
  Invoke(&instructionsForUsers::TextInstructions, level->hint->showAt);
  Invoke(&instructionsForUsers::TextInstructionsRemove, level->hint->hideAt);
  for (const HintStep& step : level->extraHints) {
    // Such a level queues only the writing call here; Level2Instruction then queues the panel
    // times itself.
    if (level->ownHintSteps) {
      Invoke(&instructionsForUsers::Level2Instruction, step.at);
      continue;
    }
    Invoke(&instructionsForUsers::AddMultipleInstructions, step.at);
    Invoke(&instructionsForUsers::TextInstructions, step.showAt);
    Invoke(&instructionsForUsers::TextInstructionsRemove, step.hideAt);
  }
}

void instructionsForUsers::TextInstructions() {
  if (panelInstructions) panelInstructions->SetActive(true);
}

void instructionsForUsers::TextInstructionsRemove() {
  if (panelInstructions) panelInstructions->SetActive(false);
}

void instructionsForUsers::AddMultipleInstructions() {
  const LevelInfo* level = LevelCatalogue::Find(levelNo);
  if (!level || level->ownHintSteps) return;
  // The delayed call carries no argument, so the steps are looked up again. If several hold a
  // text, the last one stays on the label.
  for (const HintStep& step : level->extraHints) {
    if (step.text) Write(_instruction_Text, step.text->Pick(Lang()));
  }
}

void instructionsForUsers::Level2Instruction() {
  const HintStep& step = LevelCatalogue::Level2StuntHint();
  Write(_instruction_Text, step.text->Pick(Lang()));
  // The step's times count from the start of the hints, but this method already runs at step.at,
  // so that part is taken off. With at 20 and showAt 22, the panel would open 2 s from now. The
  // step must hold a text.
  Invoke(&instructionsForUsers::TextInstructions, step.showAt - step.at);
  Invoke(&instructionsForUsers::TextInstructionsRemove, step.hideAt - step.at);
}

void instructionsForUsers::SomeInstruction() {
  // The opening text points at no control, so the hand is hidden until Throttleinfo brings it
  // back.
  if (imagePointingTutorial) imagePointingTutorial->SetActive(false);
  TourText(kSomeInstruction, 0.2f, 4.0f);
}

void instructionsForUsers::Throttleinfo() {
  if (imagePointingTutorial) imagePointingTutorial->SetActive(true);
  Write(_instruction_Text, "");
  TourText(kThrottle, 1.0f, 8.0f);
}

void instructionsForUsers::ThrottleAnimOffJoyStickStart() {
  // The parameter names the control just explained, not the coming one: "throttle" is set as the
  // joystick text begins. The later steps follow the same pattern.
  SetHand("throttle");
  const int scheme = platform::SaveStore::Get().GetInt(keys::ChooseControls);
  // A missing key reads as 0 and takes this branch too. The step keeps its place in the timetable:
  // the panel is open from 13.1 s to 13.12 s, then stays shut until the brakes text at 22 s.
  if (scheme == 0 || scheme == 1) {
    // No joystick on screen: the hand goes invisible and the text only flashes.
    SetHandAlpha(0.0f);
    TourText(kNoJoystick, 0.1f, 0.12f);
  } else {
    TourText(kJoystick, 1.0f, 8.0f);
  }
}

void instructionsForUsers::JoyStickAnimEnd() {
  // Undoes the invisible hand of the schemes without a joystick, since the remaining controls are
  // pointed at in every scheme.
  SetHandAlpha(1.0f);
  SetHand("joystick");
  TourText(kBrakes, 1.0f, 8.0f);
}

void instructionsForUsers::BreakAnimEnd() {
  SetHand("break");
  TourText(kSpeed, 1.0f, 8.0f);
}

void instructionsForUsers::SpeedAnimEnd() {
  SetHand("speed");
  TourText(kCamera, 1.0f, 8.0f);
}

void instructionsForUsers::CameraAnimEnd() {
  SetHand("camera");
  TourText(kPause, 1.0f, 8.0f);
}

void instructionsForUsers::CloseOrHideEnd() {
  if (imagePointingTutorial) imagePointingTutorial->SetActive(false);
  // A last close at 61 s; the pause text has already closed at 58 s.
  Invoke(&instructionsForUsers::TextInstructionsRemove, 1.0f);
}

void instructionsForUsers::TourText(const TextPair& text, float showAfter, float hideAfter) {
  // The text changes at once and the panel opens later, so the previous panel must be closed by
  // the time a step starts. Both delays count from this call: 1 and 8 keep the panel open for 7 s.
  Write(_instruction_Text, text.Pick(Lang()));
  Invoke(&instructionsForUsers::TextInstructions, showAfter);
  Invoke(&instructionsForUsers::TextInstructionsRemove, hideAfter);
}

void instructionsForUsers::SetHand(std::string_view parameter) {
  // Parameters are only ever set to true here, so the tour never moves the hand back.
  if (_animatorPointingImage) _animatorPointingImage->SetBool(parameter, true);
}

// The hand is written as white with the given opacity (255 / 0 in the scene's byte scale,
// which saturates to full white).
void instructionsForUsers::SetHandAlpha(float alpha) {
  if (!imagePointingTutorial) return;
  if (auto* image = imagePointingTutorial->GetComponent<platform::Image>()) image->color = platform::Color{1.0f, 1.0f, 1.0f, alpha};
}

void instructionsForUsers::Write(platform::Text* label, std::string_view text) {
  // A label not assigned in the scene is skipped, which lets callers pass their references
  // untested.
  if (label) label->text = text;
}

}  // namespace progress
