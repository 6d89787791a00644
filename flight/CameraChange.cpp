/*
 * Switches between the camera views of the craft in use, one step per press of the button.
 * ChangeButtonCamera reads the craft number from the save store on each press, lets CockpitAnchor
 * decide between a two-view toggle (camSwitch) and a three-view cycle (camNoOpen), and leaves the
 * switching to Show. Start resets both counters but activates no camera, so view 0 is expected to
 * be the one shown at first.
 */
#include "flight/CameraChange.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"
#include "services/Constant.h"

namespace flight {

REGISTER_COMPONENT(CameraChange) {
  t.Field("cameras", &CameraChange::cameras)
      .Field("position", &CameraChange::position)
      .Method("ChangeButtonCamera", &CameraChange::ChangeButtonCamera);
}

namespace {

// Index into the cockpit anchors of a three-view craft, or -1 for a two-view craft.
int CockpitAnchor(int craft) {
  switch (craft) {
    case 0: return 0;
    case 3: return 1;
    case 4: return 2;
    case 6: return 3;
    case 7: return 4;
    default: return -1;
  }
}

}  // namespace

void CameraChange::Start() {
  camSwitch = false;
  camNoOpen = 0;
}

// Activates view `shown` and deactivates the views in `hidden`.
void CameraChange::Show(int shown, std::initializer_list<int> hidden) {
  // Checked before anything is hidden, so a missing view leaves the present one on screen. The
  // caller's counter moves on regardless, and the next press tries the following view.
  if (cameras.size() <= static_cast<size_t>(shown) || !cameras[static_cast<size_t>(shown)]) {
    platform::Log::Warning("camera button: view " + std::to_string(shown) + " is missing");
    return;
  }
  for (int i : hidden)
    if (static_cast<size_t>(i) < cameras.size() && cameras[static_cast<size_t>(i)])
      cameras[static_cast<size_t>(i)]->SetActive(false);
  cameras[static_cast<size_t>(shown)]->SetActive(true);
}

void CameraChange::ChangeButtonCamera() {
  planeInUse = platform::SaveStore::Get().GetInt(progress::keys::PlaneInUse);
  const int anchor = CockpitAnchor(planeInUse);
  // A negative craft number matches neither branch, so no view changes.
  if (planeInUse >= 0 && anchor < 0) {
    camSwitch = !camSwitch;
    Show(camSwitch ? 1 : 0, {camSwitch ? 0 : 1});
  } else if (anchor >= 0) {
    switch (camNoOpen) {
      case 0:
        Show(1, {0, 2});
        camNoOpen = 1;
        break;
      case 1:
        // The camera is moved to its anchor before Show activates it, because CockpitView measures
        // from the camera's position at the moment it is enabled.
        if (static_cast<size_t>(anchor) < position.size() && position[static_cast<size_t>(anchor)] &&
            cameras.size() > 2 && cameras[2])
          cameras[2]->transform().SetPosition(position[static_cast<size_t>(anchor)]->transform().position());
        else
          platform::Log::Warning("camera button: cockpit anchor " + std::to_string(anchor) + " is missing");
        Show(2, {0, 1});
        camNoOpen = 2;
        break;
      case 2:
        Show(0, {1, 2});
        camNoOpen = 0;
        break;
      default:
        platform::Log::Info("No One is selected");
        break;
    }
  }
  if (services::Constant* bridge = services::Constant::instance) bridge->wuchu();
}

}  // namespace flight
