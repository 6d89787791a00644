#pragma once
// The camera button of the flight HUD: cycles the views of the craft in use. Crafts with a
// cockpit get three views (chase, distant, cockpit), the others two.
#include <initializer_list>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace flight {

class CameraChange : public platform::Component {
  COMPONENT(CameraChange)
 public:
  std::vector<platform::Ref<platform::GameObject>> cameras;   // [0], [1] every craft, [2] cockpit
  std::vector<platform::Ref<platform::GameObject>> position;  // cockpit anchors of crafts 0, 3, 4, 6, 7
  bool camSwitch = false;
  int planeInUse = 0;
  int camNoOpen = 0;

  void Start() override;
  void ChangeButtonCamera();

 private:
  void Show(int shown, std::initializer_list<int> hidden);
};

}  // namespace flight
