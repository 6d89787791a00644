#pragma once
// One pooled floating text: it follows its start point on the screen, travels along its style's
// curves, grows and changes colour, then frees itself (deactivates) for the pool.
//
// Scene: on the text template of FloatingText. `text` is a Text label on a child of the template
// (its local position carries the travel), `icon` an optional Image, `outline` an optional Text
// drawn behind the label (an earlier sibling) as its outline; `rectTransform` is the template's own RectTransform.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AnimationCurve.h"
#include "presentation/Gradient.h"

namespace presentation {

class ScriptableText;

class FloatingTextComponent : public platform::Component {
  COMPONENT(FloatingTextComponent)
 public:
  platform::Ref<platform::Text> text;
  platform::Ref<platform::Image> icon;
  platform::Ref<platform::Text> outline;
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::Camera> cam;
  int fontSize = 20;
  int amount = 30;  // size at the end of the growth
  platform::Vector3 startPosition;
  AnimationCurve animCurveX, animCurveY, fontSizeAnimCurve;
  Gradient colorGradient;
  float animDuration = 0;
  platform::Vector2 animationDirection;
  bool onScreen = false;

  // Sets the text up for one showing of a style at a world position and starts it.
  void Initialize(const ScriptableText& type, const platform::Vector3& position, const std::string& message,
                  platform::Camera* camera);
  void Update() override;

  bool animating() const { return animating_; }

 private:
  // One frame of the animation; false once it has ended (the object is then inactive).
  bool Step();
  void End();
  void PlaceAt(const platform::Vector3& screenPoint);
  void SetTravel(platform::Vector2 travel);

  bool animating_ = false;
  float timer_ = 0;
  platform::Color iconColor_ = platform::Color::white();
  long long lastStepFrame_ = -1;
  platform::Vector2 outlineDistance_;
};

}  // namespace presentation
