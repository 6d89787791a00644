/*
 * Makes the probe's methods callable by name, so that fixture scenes can list them as actions.
 */
#include "UiTestSupport.h"

namespace uitest {

REGISTER_COMPONENT(MenuProbe) {
  t.Method("AllButtonControls", &MenuProbe::AllButtonControls)
      .Method("SetVolume", &MenuProbe::SetVolume)
      .Method("TextChanged", &MenuProbe::TextChanged)
      .Method("EndEdit", &MenuProbe::EndEdit);
}

}  // namespace uitest
