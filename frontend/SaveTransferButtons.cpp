/*
 * Two buttons that write the save to a file and read it back, reporting through statusText. Import
 * needs a second press while armed_ is set; Export, or the timer that calls Disarm, withdraws that
 * confirmation.
 */
#include "frontend/SaveTransferButtons.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SaveStore.h"
#include "progress/PlayerTexts.h"
#include "progress/SaveTransfer.h"
#include "progress/StoreKeys.h"

namespace frontend {

REGISTER_COMPONENT(SaveTransferButtons) {
  t.Field("statusText", &SaveTransferButtons::statusText)
      .Method("Export", &SaveTransferButtons::Export)
      .Method("Import", &SaveTransferButtons::Import);
}

namespace {

// Only the first {0} is replaced; a text without one is returned unchanged.
std::string Text(std::string_view key, const std::string& value) {
  const std::string lang = platform::SaveStore::Get().GetString(progress::keys::lang);
  std::string out(progress::PlayerTexts::Get(key).Pick(lang));
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, value);
  return out;
}

}  // namespace

// The file lies in the store's own folder; an empty store path falls back to the default one.
std::string SaveTransferButtons::FilePath() {
  const std::string& store = platform::SaveStore::Get().path();
  const std::filesystem::path folder =
      std::filesystem::path(store.empty() ? platform::SaveStore::DefaultPath() : store).parent_path();
  return (folder / "contrail-save.json").string();
}

void SaveTransferButtons::Say(const std::string& text) {
  if (statusText) statusText->text = text;
}

void SaveTransferButtons::Disarm() {
  armed_ = false;
  Say("");
}

void SaveTransferButtons::Export() {
  // A Disarm still pending from Import would wipe the message shown below.
  CancelInvoke();
  armed_ = false;
  platform::SaveStore& store = platform::SaveStore::Get();
  store.Commit();
  const std::string file = FilePath();
  std::vector<std::string> leftOut;
  std::string error;
  if (!progress::SaveTransfer::Export(store, file, leftOut, error)) {
    platform::Log::Error("save export: " + error);
    Say(Text("save_export_failed", error));
    return;
  }
  for (const std::string& key : leftOut) platform::Log::Warning("save export: left out \"" + key + "\"");
  platform::Log::Info("save export: wrote " + file);
  Say(Text("save_exported", file));
}

void SaveTransferButtons::Import() {
  const std::string file = FilePath();
  // The first press only arms, names the file and starts the timer. A second press within
  // kConfirmSeconds imports; a later one finds armed_ cleared and asks again.
  if (!armed_) {
    armed_ = true;
    Say(Text("save_import_confirm", file));
    Invoke(&SaveTransferButtons::Disarm, kConfirmSeconds);
    return;
  }
  // Stops the pending Disarm, which would otherwise blank the result.
  CancelInvoke();
  armed_ = false;
  platform::SaveStore& store = platform::SaveStore::Get();
  std::string backup, error;
  if (!progress::SaveTransfer::Import(store, file, backup, error)) {
    platform::Log::Error("save import refused: " + error);
    Say(Text("save_import_refused", error));
    return;
  }
  platform::Log::Info("save import: read " + file + (backup.empty() ? "" : "; the store replaced is kept as " + backup));
  // Names the backup if one was made, otherwise the file that was read.
  Say(Text("save_imported", backup.empty() ? file : backup));
  Invoke(&SaveTransferButtons::RestartMenu, kRestartSeconds);
}

// Loads the same scene again, so its components start over with the imported store.
void SaveTransferButtons::RestartMenu() { platform::SceneManager::LoadScene(gameObject().scene()->name()); }

}  // namespace frontend
