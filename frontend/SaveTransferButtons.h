#pragma once
// The settings page's Export and Import buttons: the whole save store written to, or read back
// from, one file beside the store (contrail-save.json in the store's folder, for the default
// store $XDG_DATA_HOME/contrail/), as `contrail --export-save` / `--import-save` do.
//
// Export writes the file and says where. Import asks first: the first press says what it would
// replace, a second press within kConfirmSeconds imports. A refused file changes nothing and the
// line says why; after an import the line names the copy of the store it replaced and the menu
// starts again, so that every panel shows the imported progress.
//
// Scene: on the settings page; `statusText` is the line that says what happened.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Text.h"

namespace frontend {

class SaveTransferButtons : public platform::Component {
  COMPONENT(SaveTransferButtons)
 public:
  static constexpr float kConfirmSeconds = 5.0f;
  static constexpr float kRestartSeconds = 2.5f;

  platform::Ref<platform::Text> statusText;

  void Export();
  void Import();

  // The file both buttons use.
  static std::string FilePath();

 private:
  void Say(const std::string& text);
  void Disarm();
  void RestartMenu();

  bool armed_ = false;
};

}  // namespace frontend
