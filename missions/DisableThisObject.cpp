/*
 * One repeating timer set in Start drives DisableIT, which keeps no state, so repeated calls do no
 * more.
 */
#include "missions/DisableThisObject.h"

#include "platform/core/GameObject.h"

namespace missions {

REGISTER_COMPONENT(DisableThisObject) { t.Method("DisableIT", &DisableThisObject::DisableIT); }

void DisableThisObject::Start() { InvokeRepeating(&DisableThisObject::DisableIT, 1.0f, 2.0f); }

void DisableThisObject::DisableIT() { gameObject().SetActive(false); }

}  // namespace missions
