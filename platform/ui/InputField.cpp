/*
 * Edits one line of text while the field has focus. Typed, set and scene text all pass through
 * Accepts character by character; typed input and deletions then go through Changed, which stores
 * the text and runs onValueChanged. Focus arrives through OnSelect and leaves through OnDeselect,
 * which runs onEndEdit. The text is stored as UTF-8 but edited as decoded characters, so the caret
 * counts characters, not bytes.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

namespace platform {

REGISTER_COMPONENT(InputField) {
  t.Base<Selectable>()
      .Field("text", &InputField::text_)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

// Judges one character against the text built so far, so callers must add each accepted character
// before testing the next. Control characters are refused for every content type.
bool InputField::Accepts(const std::u32string& current, char32_t c) const {
  if (c < 0x20 || c == 0x7F) return false;
  if (characterLimit > 0 && current.size() >= static_cast<size_t>(characterLimit)) return false;
  const bool digit = c >= '0' && c <= '9';
  switch (contentType) {
    case ContentType::Standard: return true;
    case ContentType::IntegerNumber: return digit;
    case ContentType::DecimalNumber:
      if (digit) return true;
      return c == '.' && current.find(U'.') == std::u32string::npos;
    case ContentType::Alphanumeric: return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  return false;
}

void InputField::Awake() {
  Selectable::Awake();
  // A text set in the scene obeys the same rules as typed text.
  const std::u32string given = Utf8::Decode(text_);
  std::u32string kept;
  for (char32_t c : given)
    if (Accepts(kept, c)) kept.push_back(c);
  // The text is stored directly rather than through Changed, so loading a scene does not run
  // onValueChanged.
  text_ = Utf8::Encode(kept);
  caret_ = static_cast<int>(kept.size());
  RefreshDisplay();
}

void InputField::SetText(const std::string& text) {
  std::u32string kept;
  for (char32_t c : Utf8::Decode(text))
    if (Accepts(kept, c)) kept.push_back(c);
  caret_ = static_cast<int>(kept.size());
  // The filtered text is compared, so setting "12a" on an integer field that holds "12" runs no
  // actions, though the caret still moves to the end.
  if (Utf8::Encode(kept) != text_) Changed(kept);
  RefreshDisplay();
}

void InputField::Changed(const std::u32string& chars) {
  text_ = Utf8::Encode(chars);
  InvokeAll(onValueChanged, ActionArg{text_});
}

// Characters that are refused are skipped and the rest still go in. With "1.5", a decimal field, a
// limit of 4 and the caret at the end, typing ".72" adds only the 7: the point is a second one and
// the 2 is over the limit.
void InputField::Insert(const std::string& typed) {
  std::u32string chars = Utf8::Decode(text_);
  caret_ = std::clamp(caret_, 0, static_cast<int>(chars.size()));
  bool changed = false;
  for (char32_t c : Utf8::Decode(typed)) {
    if (!Accepts(chars, c)) continue;
    chars.insert(chars.begin() + caret_, c);
    ++caret_;
    changed = true;
  }
  if (changed) Changed(chars);
}

void InputField::Update() {
  if (!focused_) return;
  // A field that stops being interactable during an edit gives up its focus before reading any
  // input.
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  if (!Input::inputString().empty()) Insert(Input::inputString());
  // Decoded again after Insert, so the keys below act on text typed in the same frame.
  std::u32string chars = Utf8::Decode(text_);
  const int n = static_cast<int>(chars.size());
  caret_ = std::clamp(caret_, 0, n);
  if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
    chars.erase(chars.begin() + caret_ - 1);
    --caret_;
    Changed(chars);
  }
  if (Input::GetKeyDown(KeyCode::Delete) && caret_ < static_cast<int>(chars.size())) {
    chars.erase(chars.begin() + caret_);
    Changed(chars);
  }
  if (Input::GetKeyDown(KeyCode::Left) && caret_ > 0) --caret_;
  if (Input::GetKeyDown(KeyCode::Right) && caret_ < static_cast<int>(chars.size())) ++caret_;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

// Refreshing each frame keeps the cursor blinking and shows edits made in Update.
void InputField::LateUpdate() {
  Selectable::LateUpdate();
  RefreshDisplay();
}

void InputField::RefreshDisplay() {
  if (Text* t = textComponent.get()) {
    t->text = text_;
    t->supportRichText = false;  // typed "<" stays a character
    // The cursor blinks about twice a second.
    const bool blinkOn = std::fmod(Time::unscaledTime(), 1.0) < 0.5;
    t->ShowCaret(caret_, focused_ && blinkOn);
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (EventSystem* es = EventSystem::Current()) es->SetSelected(&gameObject());
}

// If this object is selected, the event system is told to clear the selection; otherwise a field
// still in focus ends its edit directly.
void InputField::DeactivateInputField() {
  if (EventSystem* es = EventSystem::Find(); es && es->selected() == &gameObject()) es->SetSelected(nullptr);
  else if (focused_) OnDeselect();
}

void InputField::OnSelect() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  // Each new focus puts the caret after the last character.
  caret_ = static_cast<int>(Utf8::Length(text_));
  RefreshDisplay();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  // Focus is cleared before the actions run, so a repeated call returns early and onEndEdit runs
  // once per edit.
  focused_ = false;
  RefreshDisplay();
  InvokeAll(onEndEdit, ActionArg{text_});
}

void InputField::OnDisable() {
  // Focus is given up before the base class handles the disabling.
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace platform
