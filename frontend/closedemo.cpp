/*
 * Gives a button a method that asks the platform to quit.
 */
#include "frontend/closedemo.h"

#include "platform/device/Device.h"

namespace frontend {

REGISTER_COMPONENT(closedemo) { t.Method("CloseDemo", &closedemo::CloseDemo); }

void closedemo::CloseDemo() { platform::Device::Quit(); }

}  // namespace frontend
