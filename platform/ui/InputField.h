#pragma once
// A one-line text entry. A press focuses it; while focused it takes the frame's typed text
// (Input::inputString), Backspace and Delete remove a character before or after the text cursor,
// Left and Right move the cursor, Return or Escape or a press elsewhere end the edit. The content
// type filters what may be typed: IntegerNumber takes digits only (the pilot's age), DecimalNumber
// digits and one point, Alphanumeric letters and digits. characterLimit counts characters (0: no
// limit). onValueChanged runs with the text after each change, onEndEdit with the text when the
// edit ends.
#include <string>
#include <vector>

#include "platform/core/SceneAction.h"
#include "platform/ui/EnumByName.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

class InputField : public Selectable, public ISelectHandler {
  COMPONENT(InputField)
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  std::vector<SceneAction> onValueChanged;
  std::vector<SceneAction> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text as far as the content type and limit allow; runs onValueChanged on a change.
  void SetText(const std::string& text);
  bool isFocused() const { return focused_; }
  int caretPosition() const { return caret_; }

  // Takes or gives up the keyboard focus through the event system.
  void ActivateInputField();
  void DeactivateInputField();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  void OnSelect() override;
  void OnDeselect() override;
  bool WantsText() const override { return focused_; }

 private:
  bool Accepts(const std::u32string& current, char32_t c) const;
  void Insert(const std::string& typed);
  void Changed(const std::u32string& chars);
  void RefreshDisplay();

  std::string text_;
  bool focused_ = false;
  int caret_ = 0;  // in characters
};

}  // namespace platform

UI_ENUM_FIELD(platform::InputField::ContentType, "Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric")
