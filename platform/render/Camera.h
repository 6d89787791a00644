#pragma once
// A view into the scene. Cameras draw in order of depth (lower first) into their viewport
// rectangle, given in 0..1 of the screen from the bottom-left and clipped to it. Screen points
// are pixels with the origin at the bottom-left of the screen; their z is the distance in front
// of the camera along its forward axis (negative behind it).
//
// Scene fields: fieldOfView (vertical, degrees), nearClipPlane, farClipPlane, rect [x, y, w, h],
// depth, clearFlags (0 skybox, 1 solid colour, 2 depth only, 3 nothing), backgroundColor,
// cullingMask (layer bits).
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/render/Ray.h"

namespace platform {

enum class CameraClearFlags { Skybox = 0, SolidColor = 1, Depth = 2, Nothing = 3 };

class Camera : public Component {
  COMPONENT(Camera)
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0, 0, 1, 1};
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  int cullingMask = ~0;

  // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
  static Camera* main();
  // Every enabled camera on an active object, in drawing order (depth, then enabling order).
  static std::vector<Camera*> allCameras();

  void SetRect(const Rect& r) { rect = r; }
  // The viewport in pixels of a screen of the given size (default: platform::Screen).
  Rect pixelRect() const;
  Rect pixelRect(int screenWidth, int screenHeight) const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // Viewport points are 0..1 across the camera's own rectangle.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // x, y in pixels; z the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3{screen.x, screen.y, 0}); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
