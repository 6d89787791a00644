#pragma once
// The briefing labels of the chosen level and its in-play hints: the hint text is written when
// the player accepts the briefing, and the instruction panel is opened and closed by delayed
// calls on the level's schedule.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Animator.h"
#include "platform/ui/Text.h"
#include "progress/TextPair.h"

namespace progress {

class instructionsForUsers : public platform::Component {
  COMPONENT(instructionsForUsers)
 public:
  int levelNo = 0;
  platform::Ref<platform::Text> _textinfoAboutLevel;
  platform::Ref<platform::Text> _textTime_3Stars;
  platform::Ref<platform::Text> _textTime_2Stars;
  platform::Ref<platform::GameObject> panelInstructions;
  platform::Ref<platform::Text> _instruction_Text;
  platform::Ref<platform::GameObject> imagePointingTutorial;
  // The pointing hand's animation, taken from imagePointingTutorial when the component starts.
  platform::Ref<platform::Animator> _animatorPointingImage;

  void Awake() override;
  void Start() override;
  // The intro re-enables the screen layer while the briefing-accepted flag is up; that enable,
  // and no later one, starts the hints.
  void OnEnable() override;

  // Writes the 3-star label, the 2-star label and the description, in that order.
  void FirstInstructionTest();
  // Schedules the level's hints, or in level 1 the controls tour; a level outside 1..40 gets
  // neither.
  void ToCheckWhichLevelandPos();
  void TextInstructions();
  void TextInstructionsRemove();
  // The later hint text of levels 19-22; nothing elsewhere.
  void AddMultipleInstructions();
  void Level2Instruction();

  // The controls tour of level 1, counted from the acceptance of the briefing.
  void SomeInstruction();
  void Throttleinfo();
  void ThrottleAnimOffJoyStickStart();
  void JoyStickAnimEnd();
  void BreakAnimEnd();
  void SpeedAnimEnd();
  void CameraAnimEnd();
  void CloseOrHideEnd();

 private:
  void Write(platform::Text* label, std::string_view text);
  // Writes the text of a tour step and opens and closes the panel after the given seconds.
  void TourText(const TextPair& text, float showAfter, float hideAfter);
  void SetHand(std::string_view parameter);
  void SetHandAlpha(float alpha);
};

}  // namespace progress
