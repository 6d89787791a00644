#pragma once
// The desktop host's rewarded video on screen: over everything else, while the host's video
// plays, a dimmed backdrop that swallows taps, a panel with a title, a little animated flight, a
// progress bar with the seconds left and a close button that abandons the video (no reward). It
// lives in the persistent scene, so scene loads keep it, and runs on real time, so it plays on
// while the game is paused. It follows whatever host is installed and stays hidden for any host
// but the desktop one.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Engine;
class Image;
class RewardedVideoOverlay;
class Text;
}  // namespace platform

namespace contrail {

class RewardedVideoScreen : public platform::Component {
  COMPONENT(RewardedVideoScreen)
 public:
  // Above every canvas the game's scenes have.
  static constexpr int kSortingOrder = 32767;
  static constexpr const char* kObjectName = "RewardedVideo";

  // Builds the screen, hidden, in the engine's persistent scene.
  static RewardedVideoScreen* Create(platform::Engine& engine);

  void LateUpdate() override;
  // The close button: gives the video up.
  void Close();

  bool shown() const;

 private:
  struct Cloud {
    platform::Ref<platform::Image> image;
    float start;  // 0..1 across the video at clock 0
    float speed;  // video widths per second
  };

  void Build();
  void Show(bool show);
  void ApplyLanguage();
  void Animate(const platform::RewardedVideoOverlay& video);

  platform::Ref<platform::GameObject> screen_;
  platform::Ref<platform::GameObject> plane_;
  platform::Ref<platform::GameObject> propeller_;
  platform::Ref<platform::Text> title_;
  platform::Ref<platform::Text> secondsLeft_;
  platform::Ref<platform::Text> closeLabel_;
  platform::Ref<platform::Image> progressFill_;
  std::vector<Cloud> clouds_;
  bool chinese_ = false;
  float clock_ = 0;  // real seconds the current video has been on screen
};

}  // namespace contrail
