#pragma once
// The desktop host's house advert on screen: over everything but a rewarded video, while the
// host's advert is up, a dimmed backdrop that swallows taps and a panel advertising a part of
// this game (the hangar, the races, the fire fighting: they take turns), with a skip button that
// counts down until the advert may be skipped. It lives in the persistent scene and runs on real
// time, so it plays on over a paused game. Hidden for any host but the desktop one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Engine;
class Image;
class HouseAdvert;
class Text;
}  // namespace platform

namespace contrail {

class HouseAdvertScreen : public platform::Component {
  COMPONENT(HouseAdvertScreen)
 public:
  // Just under the rewarded video screen.
  static constexpr int kSortingOrder = 32766;
  static constexpr const char* kObjectName = "HouseAdvert";
  static constexpr int kAdverts = 3;

  static HouseAdvertScreen* Create(platform::Engine& engine);

  void LateUpdate() override;
  // The skip button: closes the advert once it may be skipped.
  void Skip();

  bool shown() const;
  // Which of the adverts is up (0 hangar, 1 races, 2 fire fighting).
  int advertShown() const { return advert_; }

 private:
  struct Picture {
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::GameObject> plane;
  };

  void Build();
  void Show(bool show, const platform::HouseAdvert* advert);
  void Refresh(const platform::HouseAdvert& advert);

  platform::Ref<platform::GameObject> screen_;
  std::vector<Picture> pictures_;
  platform::Ref<platform::Image> sky_;
  platform::Ref<platform::Text> tag_;
  platform::Ref<platform::Text> game_;
  platform::Ref<platform::Text> headline_;
  platform::Ref<platform::Text> subline_;
  platform::Ref<platform::Text> skipLabel_;
  platform::Ref<platform::Image> skipFace_;
  int advert_ = 0;
  bool chinese_ = false;
};

}  // namespace contrail
