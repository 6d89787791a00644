/*
 * Lets the player change the key or gamepad button of an action and draws the result into the
 * rows. A press on a cell goes through Listen, which records the action and the frame; Update then
 * polls the input from the next frame on, writes the answer to the BindingTable and ends through
 * StopListening and Refresh. The table is built from the registered defaults in Awake and reloads
 * its overrides at each enable. Action numbers run from 1, while the label and warning vectors are
 * indexed from 0.
 */
#include "frontend/KeyRebinding.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyNames.h"
#include "progress/LocalizationText.h"

namespace frontend {

REGISTER_COMPONENT(KeyRebinding) {
  t.Field("defaultKeys", &KeyRebinding::defaultKeys)
      .Field("defaultPads", &KeyRebinding::defaultPads)
      .Field("groups", &KeyRebinding::groups)
      .Field("actionTexts", &KeyRebinding::actionTexts)
      .Field("keyLabels", &KeyRebinding::keyLabels)
      .Field("padLabels", &KeyRebinding::padLabels)
      .Field("warnings", &KeyRebinding::warnings)
      .Field("message", &KeyRebinding::message)
      .Method("ListenKey", &KeyRebinding::ListenKey)
      .Method("ListenPad", &KeyRebinding::ListenPad)
      .Method("ResetAll", &KeyRebinding::ResetAll);
}

namespace {

// The gamepad buttons as the window layer names them.
constexpr const char* kPadButtons[] = {"Gamepad A",      "Gamepad B",        "Gamepad X",        "Gamepad Y",
                                       "Gamepad Start",  "Gamepad Back",     "Gamepad LB",       "Gamepad RB",
                                       "Gamepad LS",     "Gamepad RS",       "Gamepad DPadUp",   "Gamepad DPadDown",
                                       "Gamepad DPadLeft", "Gamepad DPadRight"};

// Without an engine the frame reads 0, which still differs from the -1 that stoppedAt_ starts
// with, so the first Listen is not refused.
long long FrameNow() { return platform::Engine::HasCurrent() ? platform::Engine::Current().frameCount() : 0; }

std::string ShortKey(const std::string& name) {
  static const std::pair<const char*, const char*> kShort[] = {
      {"LeftShift", "L-Shift"}, {"RightShift", "R-Shift"}, {"LeftControl", "Ctrl"}, {"PageUp", "PgUp"},
      {"PageDown", "PgDn"},     {"Return", "Enter"},       {"Backspace", "Bksp"},   {"Delete", "Del"}};
  for (const auto& [from, to] : kShort)
    if (name == from) return to;
  // A digit key such as "Alpha7" has six characters, so the text from index 5 on is "7"; the
  // length test keeps longer names that begin with Alpha as they are.
  if (name.size() == 6 && name.rfind("Alpha", 0) == 0) return name.substr(5);
  return name;
}

}  // namespace

std::string KeyRebinding::KeyText(const Binding& binding) {
  std::string out;
  for (const std::string& k : binding.keys) out += (out.empty() ? "" : " / ") + ShortKey(k);
  return out.empty() ? "-" : out;
}

std::string KeyRebinding::PadText(const Binding& binding) {
  if (binding.pad.empty()) return "-";
  const std::string_view prefix = "Gamepad ";
  // "Gamepad LB" becomes "LB"; a name without the prefix is shown whole.
  return binding.pad.rfind(prefix, 0) == 0 ? binding.pad.substr(prefix.size()) : binding.pad;
}

void KeyRebinding::Awake() { table_.emplace(defaultKeys, defaultPads, groups); }

void KeyRebinding::OnEnable() {
  // Builds the table here if Awake has not done so, since loading the overrides needs one.
  if (!table_) Awake();
  table_->LoadOverrides();
  Refresh();
}

void KeyRebinding::OnDisable() { StopListening(); }

void KeyRebinding::ListenKey(int action) { Listen(action, false); }
void KeyRebinding::ListenPad(int action) { Listen(action, true); }

void KeyRebinding::Listen(int action, bool pad) {
  if (!table_ || action < 1 || action > table_->count()) return;
  // The gamepad's A that just gave an answer also presses the focused cell: not a new question.
  if (FrameNow() == stoppedAt_) return;
  listening_ = action;
  listeningPad_ = pad;
  listenedFrom_ = FrameNow();
  // Selected, the tab takes the keys from the focus and from every key binding.
  if (platform::EventSystem* events = platform::EventSystem::Current()) events->SetSelected(&gameObject());
  Refresh();
}

void KeyRebinding::StopListening(bool answered) {
  if (!listening_) return;
  // Cleared before the selection is dropped, so an OnDeselect that follows from
  // SetSelected(nullptr) finds nothing to do and does not run a second stop.
  listening_ = 0;
  if (answered) stoppedAt_ = FrameNow();
  platform::EventSystem* events = platform::EventSystem::Find();
  if (events && events->selected() == &gameObject()) events->SetSelected(nullptr);
}

void KeyRebinding::OnDeselect() {
  if (!listening_) return;
  StopListening();
  Refresh();
}

void KeyRebinding::Update() {
  if (!listening_ || FrameNow() == listenedFrom_) return;
  const int action = listening_;
  if (!listeningPad_) {
    // The first code found down wins, so two keys pressed in the same frame give one answer, the
    // one with the lower code.
    for (int k = static_cast<int>(platform::KeyCode::None) + 1; k < static_cast<int>(platform::KeyCode::Count); ++k) {
      const auto code = static_cast<platform::KeyCode>(k);
      if (!platform::Input::GetKeyDown(code)) continue;
      const std::string name(platform::KeyNames::NameOf(code));
      // A key without a name leaves nothing to store, so it is treated like a reserved one: the
      // action keeps its old key and Refresh shows the notice.
      if (name.empty() || BindingTable::ReservedKey(name)) {
        reserved_ = true;
      } else {
        table_->SetKey(action, name);
      }
      StopListening(true);
      Refresh();
      return;
    }
    return;
  }
  for (const char* button : kPadButtons) {
    if (!platform::Input::GetButtonDown(button)) continue;
    if (BindingTable::ReservedPad(button))
      reserved_ = true;
    else
      table_->SetPad(action, button);
    StopListening(true);
    Refresh();
    return;
  }
}

void KeyRebinding::ResetAll() {
  StopListening();
  if (table_) table_->ResetAll();
  Refresh();
}

std::string KeyRebinding::Text(const char* key) const {
  const auto text = progress::LocalizationText::TextFor(key);
  return text ? *text : std::string(key);
}

std::string KeyRebinding::ActionName(int action) const {
  if (action < 1 || action > static_cast<int>(actionTexts.size())) return std::to_string(action);
  const auto text = progress::LocalizationText::TextFor(actionTexts[action - 1]);
  return text ? *text : actionTexts[action - 1];
}

void KeyRebinding::Refresh() {
  if (!table_) return;
  std::string clash;
  for (int a = 1; a <= table_->count(); ++a) {
    const Binding b = table_->Effective(a);
    const bool here = listening_ == a;
    if (a <= static_cast<int>(keyLabels.size()) && keyLabels[a - 1])
      keyLabels[a - 1]->text = here && !listeningPad_ ? "..." : KeyText(b);
    if (a <= static_cast<int>(padLabels.size()) && padLabels[a - 1])
      padLabels[a - 1]->text = here && listeningPad_ ? "..." : PadText(b);
    const std::vector<int> others = table_->ClashesWith(a);
    if (a <= static_cast<int>(warnings.size()) && warnings[a - 1]) warnings[a - 1]->SetActive(!others.empty());
    // The message takes only the first clash found, while each clashing row gets its own mark.
    // With actions 2 and 5 on one key, row 2 writes both names and row 5 adds nothing.
    if (!others.empty() && clash.empty()) clash = Text("settings2_clash") + " " + ActionName(a) + " / " + ActionName(others[0]);
  }
  if (!message) return;
  if (listening_)
    message->text = Text(listeningPad_ ? "settings2_press_button" : "settings2_press_key");
  else if (reserved_)
    message->text = Text("settings2_reserved");
  else
    message->text = clash;
  // The notice lasts until the next Refresh, which then shows a clash or an empty message again.
  reserved_ = false;
}

}  // namespace frontend
