#pragma once
// The keys tab of the second settings page: each bindable flight action with its key and its
// gamepad button. Pressing a row's key (or button) cell listens for the next key (or gamepad
// button), which becomes the action's; meanwhile the keys reach nothing else (the focus, the other
// bindings), and a click elsewhere gives up. A choice that another action already uses is kept,
// and both rows are marked with a warning naming the other action, so the player can change one
// of them; Reset brings every default back. The defaults are the gameplay scene's (the generator
// writes the same table into both scenes).
#include <optional>
#include <string>
#include <vector>

#include "frontend/BindingTable.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"

namespace frontend {

class KeyRebinding : public platform::Component, public platform::ISelectHandler {
  COMPONENT(KeyRebinding)
 public:
  std::vector<std::string> defaultKeys, defaultPads;  // one per action, numbers from 1
  std::vector<int> groups;
  std::vector<std::string> actionTexts;               // text-table keys naming the actions
  std::vector<platform::Ref<platform::Text>> keyLabels, padLabels;
  std::vector<platform::Ref<platform::GameObject>> warnings;  // a mark per row, shown on a clash
  platform::Ref<platform::Text> message;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnSelect() override {}
  void OnDeselect() override;
  bool WantsText() const override { return listening_ != 0; }

  void ListenKey(int action);
  void ListenPad(int action);
  void ResetAll();
  // Shows every row's bindings and clashes, and the message of the last clash.
  void Refresh();
  int listening() const { return listening_; }

  // "Up / W", "A".
  static std::string KeyText(const Binding& binding);
  static std::string PadText(const Binding& binding);

 private:
  void Listen(int action, bool pad);
  void StopListening(bool answered = false);
  std::string ActionName(int action) const;
  std::string Text(const char* key) const;

  std::optional<BindingTable> table_;
  int listening_ = 0;  // the action listened for, 0 for none
  bool listeningPad_ = false;
  long long listenedFrom_ = -1;  // the frame the listening began: its own press is not the answer
  long long stoppedAt_ = -1;
  bool reserved_ = false;        // the last answer was a key that keeps its own job
};

}  // namespace frontend
