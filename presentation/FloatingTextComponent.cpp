/*
 * Animates one pooled text from set-up to its return to the pool. Initialize copies a style into
 * the component and runs the first Step; Update runs one Step per later frame. Step samples the
 * curves at the elapsed time, sets size and colour, places the root at the projected point and
 * moves the labels relative to it. When the time is up, or the point lies behind the camera, the
 * object is deactivated, which frees it for reuse.
 */
#include "presentation/FloatingTextComponent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "presentation/ScriptableText.h"

namespace presentation {

using platform::Vector2;
using platform::Vector3;

REGISTER_COMPONENT(FloatingTextComponent) {
  using F = FloatingTextComponent;
  t.Field("text", &F::text)
      .Field("icon", &F::icon)
      .Field("outline", &F::outline)
      .Field("rectTransform", &F::rectTransform)
      .Field("cam", &F::cam)
      .Field("fontSize", &F::fontSize)
      .Field("amount", &F::amount)
      .Field("startPosition", &F::startPosition)
      .Field("animCurveX", &F::animCurveX)
      .Field("animCurveY", &F::animCurveY)
      .Field("fontSizeAnimCurve", &F::fontSizeAnimCurve)
      .Field("colorGradient", &F::colorGradient)
      .Field("animDuration", &F::animDuration)
      .Field("animationDirection", &F::animationDirection)
      .Field("onScreen", &F::onScreen);
}

// The object has usually been used before, so the style's values must overwrite those of the last
// use, and parts the style does not want are switched off.
void FloatingTextComponent::Initialize(const ScriptableText& type, const Vector3& position, const std::string& message,
                                       platform::Camera* camera) {
  if (outline) {
    outline->gameObject().SetActive(type.useOutline);
    if (type.useOutline) {
      outline->color = type.outlineColor;
      outlineDistance_ = type.outlineEffectDistance;
    }
  }
  cam = camera;
  if (icon) {
    icon->gameObject().SetActive(type.useIcon);
    if (type.useIcon) {
      if (auto* rect = icon->gameObject().GetComponent<platform::RectTransform>()) {
        rect->anchoredPosition = type.iconPosition;
        rect->sizeDelta = type.iconSize;
      }
      icon->sprite = type.icon;
    }
  }
  // Texts float over the controls; taps go through them.
  if (text) text->raycastTarget = false;
  if (outline) outline->raycastTarget = false;
  if (icon) icon->raycastTarget = false;
  fontSize = type.fontSize;
  // This is the size at the far end of the size curve: 30 with an increase of 10 gives 40, and a
  // curve value of 0.5 then shows 35.
  amount = type.fontSize + type.increaseAmount;
  if (text) text->fontSize = fontSize;
  colorGradient = type.colorGradient;
  animCurveX = type.animCurveX;
  animCurveY = type.animCurveY;
  fontSizeAnimCurve = type.fontSizeAnimation;
  // The longer of the two movement curves sets the duration; the size curve and the gradient do
  // not extend it. With X ending at 1 and Y at 1.5, the text lasts 1.5 s and X holds its last
  // value meanwhile.
  animDuration = animCurveY.lastKeyTime() > animCurveX.lastKeyTime() ? animCurveY.lastKeyTime() : animCurveX.lastKeyTime();
  animationDirection = type.animationDirection;
  onScreen = type.onScreen;
  // On-screen styles ignore the world position and use fractions of the screen: xAxis 0.5 on a
  // width of 1920 gives 960. Their z of 0 passes the behind-camera test in Step.
  startPosition = onScreen ? Vector3{platform::Screen::width() * type.xAxis, platform::Screen::height() * type.yAxis, 0}
                           : position;
  if (text) text->text = message;
  if (outline) outline->text = message;
  // Must come before Step, which may deactivate the object again.
  gameObject().SetActive(true);

  timer_ = 0;
  // Step replaces only the icon's alpha, so its red, green and blue are kept here.
  iconColor_ = icon ? icon->color : platform::Color::white();
  animating_ = true;
  // Runs at once so that the text does not appear for a frame with the place and look of its
  // previous use.
  Step();
}

void FloatingTextComponent::Update() {
  // The first step ran when the text was set up; later ones once per frame.
  if (animating_ && lastStepFrame_ != platform::Time::frameCount()) Step();
}

bool FloatingTextComponent::Step() {
  // Noting the frame keeps Update from advancing the animation twice in the frame of the set-up.
  lastStepFrame_ = platform::Time::frameCount();
  // With both movement curves empty the duration is 0 and the text ends here without being shown.
  if (timer_ >= animDuration) {
    End();
    return false;
  }
  const float fx = animCurveX.Evaluate(timer_);
  const float fy = animCurveY.Evaluate(timer_);
  if (text && amount != 0) {
    text->fontSize = static_cast<int>(platform::Mathf::Lerp(static_cast<float>(fontSize), static_cast<float>(amount),
                                                            fontSizeAnimCurve.Evaluate(timer_)));
    if (outline) outline->fontSize = text->fontSize;
  }
  // The gradient is sampled in seconds, like the curves. It colours the text and fades the icon,
  // while the outline keeps its style's colour.
  const platform::Color colour = colorGradient.Evaluate(timer_);
  if (text) text->color = colour;
  if (icon) icon->color = platform::Color{iconColor_.r, iconColor_.g, iconColor_.b, colour.a};

  Vector3 screenPoint = startPosition;
  // The point is projected anew at each step, so the text stays over its world position as the
  // camera moves. A missing camera gives z = -1 and takes the same way out as a point behind it.
  if (!onScreen) screenPoint = cam ? cam->WorldToScreenPoint(startPosition) : Vector3{0, 0, -1};
  if (screenPoint.z < 0) {
    // Behind the camera: nothing to show, and the object goes back to the pool at once.
    animating_ = false;
    gameObject().SetActive(false);
    return false;
  }
  PlaceAt(screenPoint);
  SetTravel({animationDirection.x * fx, animationDirection.y * fy});
  // End switches the label off, so a reused text has to be enabled again.
  if (text) text->SetEnabled(true);
  // Time advances after drawing, so the first step shows the curves at 0.
  timer_ += platform::Time::deltaTime();
  return true;
}

void FloatingTextComponent::End() {
  animating_ = false;
  if (text) text->SetEnabled(false);
  // Puts the labels back at their rest positions before the object returns to the pool.
  SetTravel({0, 0});
  gameObject().SetActive(false);
}

void FloatingTextComponent::PlaceAt(const Vector3& screenPoint) {
  if (!rectTransform) return;
  const platform::Canvas* canvas = platform::Canvas::RootCanvasOf(gameObject());
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  rectTransform->anchorMin = {0, 0};
  rectTransform->anchorMax = {0, 0};
  // Screen points are in pixels and anchored positions in canvas units, both counted from the
  // lower left corner here: 960 pixels at scale 2 become 480. A scale of 0 or less is treated as
  // 1.
  rectTransform->anchoredPosition = Vector2{screenPoint.x, screenPoint.y} / (scale > 0 ? scale : 1.0f);
}

void FloatingTextComponent::SetTravel(Vector2 travel) {
  auto move = [this](const platform::Ref<platform::Text>& label, Vector2 at) {
    if (!label) return;
    auto* rect = label->gameObject().GetComponent<platform::RectTransform>();
    // A label on the root rectangle itself is left alone, since moving it would overwrite the
    // position set by PlaceAt.
    if (rect && rect != rectTransform.get()) rect->anchoredPosition = at;
  };
  move(text, travel);
  // The outline is a label of its own behind the text, shifted by the style's distance.
  move(outline, travel + outlineDistance_);
}

}  // namespace presentation
