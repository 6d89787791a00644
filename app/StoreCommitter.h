#pragma once
// Commits the save store once per frame and at scene change, pause, focus loss and quit, so a killed
// process loses at most the writes of its last frame.
#include "platform/core/EngineModule.h"
#include "platform/store/SaveStore.h"

namespace contrail {

class StoreCommitter : public platform::EngineModule {
 public:
  void EndFrame() override { platform::SaveStore::Get().Commit(); }
  void SceneChanging() override { platform::SaveStore::Get().Commit(); }
  void PauseChanged(bool) override { platform::SaveStore::Get().Commit(); }
  // A window in the background may be closed or killed with the session.
  void FocusChanged(bool) override { platform::SaveStore::Get().Commit(); }
  void Quitting() override { platform::SaveStore::Get().Commit(); }
};

}  // namespace contrail
