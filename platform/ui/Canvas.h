#pragma once
// The root of a screen-space UI tree. Its rectangle is the whole screen; its scale factor maps
// canvas units to pixels, so a layout made for the reference resolution fits any screen: the
// factor follows the width (match 0), the height (match 1) or a blend in log space between them.
// Canvases draw and take pointer events in ascending sortingOrder, ties in hierarchy order; a
// canvas under another canvas is just part of the outer one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/RectGeometry.h"

namespace platform {

class Canvas : public Component {
  COMPONENT(Canvas)
 public:
  Vector2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;  // 0 width .. 1 height
  bool scaleWithScreenSize = true;
  // Scales so that the whole reference rectangle fits the screen (the smaller of the two ratios),
  // whatever its shape: at 4:3 and at 21:9 alike every widget anchored to an edge stays clear of the
  // others, and a wider or taller screen only adds room. Overrides matchWidthOrHeight.
  bool fitInside = false;
  float scaleFactor = 1.0f;         // used as is when not scaling with the screen size
  int sortingOrder = 0;
  // Controls keep to the screen's safe area (Screen::safeArea), so no notch or rounded corner
  // covers one; what fills the screen (backgrounds, fades, full-screen panels) still fills it,
  // and lays its own controls out in the safe part (RectTransform).
  bool keepInSafeArea = true;

  // Pixels per canvas unit on the current screen.
  float ScaleFactor() const;
  // The screen in canvas units, mapped to pixels.
  RectGeometry RootGeometry() const;

  // Live root canvases in drawing order (bottom first).
  static std::vector<Canvas*> ActiveInOrder();
  // The outermost canvas above (or on) an object, or null.
  static Canvas* RootCanvasOf(const GameObject& object);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
