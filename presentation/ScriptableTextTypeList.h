#pragma once
// The floating-text styles in order; a style's index in the list is the type callers name.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "presentation/ScriptableText.h"

namespace presentation {

class ScriptableTextTypeList : public platform::Component {
  COMPONENT(ScriptableTextTypeList)
 public:
  std::vector<platform::Ref<ScriptableText>> scriptableText;
};

}  // namespace presentation
