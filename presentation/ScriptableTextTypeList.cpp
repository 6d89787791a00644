/*
 * Registers the ordered style list so scene data can fill it.
 */
#include "presentation/ScriptableTextTypeList.h"

namespace presentation {

REGISTER_COMPONENT(ScriptableTextTypeList) { t.Field("scriptableText", &ScriptableTextTypeList::scriptableText); }

}  // namespace presentation
