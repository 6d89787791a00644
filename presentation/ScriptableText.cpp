/*
 * Registers the style's members by name so that authored data can fill them. There is no behaviour
 * here; the values wait for the code that shows a text.
 */
#include "presentation/ScriptableText.h"

namespace presentation {

REGISTER_COMPONENT(ScriptableText) {
  using S = ScriptableText;
  // The strings are the names data uses: changing one breaks data written with the old name, while
  // renaming only the C++ member does not.
  t.Field("textTypeName", &S::textTypeName)
      .Field("useIcon", &S::useIcon)
      .Field("icon", &S::icon)
      .Field("iconPosition", &S::iconPosition)
      .Field("iconSize", &S::iconSize)
      .Field("offset", &S::offset)
      .Field("min", &S::min)
      .Field("max", &S::max)
      .Field("onScreen", &S::onScreen)
      .Field("xAxis", &S::xAxis)
      .Field("yAxis", &S::yAxis)
      .Field("animationDirection", &S::animationDirection)
      .Field("animCurveX", &S::animCurveX)
      .Field("animCurveY", &S::animCurveY)
      .Field("fontSize", &S::fontSize)
      .Field("increaseAmount", &S::increaseAmount)
      .Field("fontSizeAnimation", &S::fontSizeAnimation)
      .Field("colorGradient", &S::colorGradient)
      .Field("useOutline", &S::useOutline)
      .Field("outlineColor", &S::outlineColor)
      .Field("outlineEffectDistance", &S::outlineEffectDistance);
}

}  // namespace presentation
