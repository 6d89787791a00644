#pragma once
// One style of floating text, authored as data: where it appears, how it moves, grows and
// changes colour, and whether it carries an icon or an outline.
//
// Scene: a data-only component; the styles are listed in order by a ScriptableTextTypeList.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Sprite.h"
#include "presentation/AnimationCurve.h"
#include "presentation/Gradient.h"

namespace presentation {

class ScriptableText : public platform::Component {
  COMPONENT(ScriptableText)
 public:
  std::string textTypeName;  // its pool parent is named this + "Parent"
  bool useIcon = false;
  platform::SpriteHandle icon;
  platform::Vector2 iconPosition{0, 0};
  platform::Vector2 iconSize{100, 100};
  platform::Vector2 offset{0, 0};      // added to the world position
  platform::Vector2 min{0, 0}, max{0, 0};  // random scatter of x and y
  bool onScreen = false;               // a fixed screen point instead of the world position
  float xAxis = 0.5f, yAxis = 0.5f;    // that point as fractions of the screen
  platform::Vector2 animationDirection{0, 0};  // full travel, in canvas units
  AnimationCurve animCurveX = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve animCurveY = AnimationCurve::Linear(0, 0, 1, 1);
  int fontSize = 20;
  int increaseAmount = 10;
  AnimationCurve fontSizeAnimation = AnimationCurve::Linear(0, 0, 1, 1);
  Gradient colorGradient;
  bool useOutline = false;
  platform::Color outlineColor = platform::Color::black();
  platform::Vector2 outlineEffectDistance{1, -1};
};

}  // namespace presentation
