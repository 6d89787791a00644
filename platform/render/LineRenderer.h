#pragma once
// A strip through points (the laser), drawn as a flat ribbon that faces the camera. Width and
// colour run from the first point to the last; the material's colour multiplies them. Points are
// world positions, or local to the object when useWorldSpace is false.
// Scene fields: positions, startWidth, endWidth, startColor, endColor, useWorldSpace, material.
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
  COMPONENT(LineRenderer)
 public:
  const char* kind() const override { return "line"; }

  std::vector<Vector3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  // Out-of-range indices are ignored (read as zero).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& points) { positions = points; }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(const Color& start, const Color& end) {
    startColor = start;
    endColor = end;
  }
  // The points in world space.
  std::vector<Vector3> WorldPositions() const;

  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  static void ForEachLive(F&& f);
};

}  // namespace platform

#include "platform/render/LiveList.h"

namespace platform {
LiveList<LineRenderer>& LiveLineRenderers();
template <class F>
void LineRenderer::ForEachLive(F&& f) {
  LiveLineRenderers().ForEach(f);
}
}  // namespace platform
