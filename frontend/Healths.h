#pragma once
// The first scene, "health": a health notice that depends on the distribution channel, shown for
// three seconds before the loader (or skipped on the channels that need none). It also sets the
// text language from the channel at every start.
//
// Scene: `health`, the notice, with the children "ov" (for the oppo and vivo channels) and
// "hwiaa" (for the hwiaa channel).
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class Healths : public platform::Component {
  COMPONENT(Healths)
 public:
  platform::Ref<platform::GameObject> health;

  // Run once when the application starts: loads "health" unless it is the active scene.
  static void Initialize();
  // Goes on to the loader scene.
  void DownHealth();

  void Start() override;

  // The channels that show no notice.
  static bool NoticeSkipped(std::string_view channel);
  static constexpr float kNoticeSeconds = 3.0f;
};

}  // namespace frontend
