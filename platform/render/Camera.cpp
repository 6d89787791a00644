/*
 * Tracks the enabled cameras and converts points between world space, the viewport and screen
 * pixels. OnEnable and OnDisable keep a shared list that main and allCameras walk. A world point
 * passes through the view matrix and the projection to 0..1 viewport coordinates, then through
 * pixelRect to pixels. The way back inverts no matrix: it rebuilds a view-space offset from the
 * field of view and the aspect, then rotates and moves it by the transform.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/LiveList.h"

namespace platform {
namespace {

// The list is built on first use, so it exists no matter which static initialiser or camera asks
// for it first.
LiveList<Camera>& Cameras() {
  static LiveList<Camera> list;
  return list;
}

}  // namespace

REGISTER_COMPONENT(Camera) {
  t.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("rect", &Camera::rect)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask);
}

void Camera::OnEnable() { Cameras().Add(this); }
void Camera::OnDisable() { Cameras().Remove(this); }

Camera* Camera::main() {
  Camera* found = nullptr;
  Cameras().ForEach([&](Camera& c) {
    if (!found && c.gameObject().CompareTag("MainCamera")) found = &c;
  });
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  Cameras().ForEach([&](Camera& c) { out.push_back(&c); });
  // A stable sort keeps enabling order among equal depths: depths 1, 0, 0 come out as second,
  // third, first.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Rect Camera::pixelRect() const { return pixelRect(Screen::width(), Screen::height()); }

Rect Camera::pixelRect(int screenWidth, int screenHeight) const {
  // Clipped to the screen: the hangar's rectangle runs past the right and top edges.
  const float x0 = Mathf::Clamp01(rect.xMin()), x1 = Mathf::Clamp01(rect.xMax());
  const float y0 = Mathf::Clamp01(rect.yMin()), y1 = Mathf::Clamp01(rect.yMax());
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // A rect with x 0.75 and width 0.5 ends at 1.25, clamped to 1, so on a screen 800 wide it covers
  // pixels 600 to 800.
  return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty viewport yields 1, which keeps a zero or a division by zero out of the projection.
  return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return Matrix4x4::View(transform().position(), transform().rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
  // Near must stay positive and far beyond it, or the perspective divides by zero; near 0.3 forces
  // far to at least 0.3003.
  const float nearZ = Mathf::Max(nearClipPlane, 1e-4f);
  const float farZ = Mathf::Max(farClipPlane, nearZ * 1.001f);
  return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 1e-3f, 179.0f), aspect(), nearZ, farZ);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4::FromVector3(view, 1.0f);
  // Behind the camera w is negative; dividing by |w| would mirror the point back into view, so
  // the plain divide is kept and z tells the caller where it is.
  const float w = clip.w != 0.0f ? clip.w : 1e-6f;
  // Maps -1..1 to 0..1, so a point on the forward axis lands on 0.5, 0.5.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  const float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  const float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  const float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // Half the view's height at distance z is tanHalf * z: with 60 degrees and z 10, the top edge
  // (vy 1) lies about 5.77 up.
  const Vector3 view{(vx * 2 - 1) * tanHalf * aspect() * screen.z, (vy * 2 - 1) * tanHalf * screen.z, screen.z};
  // The camera's scale does not stretch its view.
  return transform().position() + transform().rotation() * view;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  const Rect r = pixelRect();
  const float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  const float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  const float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  const Vector3 dirView{(vx * 2 - 1) * tanHalf * aspect(), (vy * 2 - 1) * tanHalf, 1.0f};
  const Quaternion rot = transform().rotation();
  const Vector3 dir = (rot * dirView).normalized();
  // The dot product is the cosine between ray and forward axis, so the ray starts on the near
  // plane itself: 60 degrees off axis with near 0.3, it starts 0.6 along.
  const Vector3 origin = transform().position() + dir * (Mathf::Max(nearClipPlane, 0.0f) / Vector3::Dot(dir, rot * Vector3::forward()));
  return Ray(origin, dir);
}

}  // namespace platform
