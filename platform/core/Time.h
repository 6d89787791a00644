#pragma once
// The engine's clocks. deltaTime is scaled; inside FixedUpdate it is the fixed step.

namespace platform {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();          // scaled seconds since the engine started
  static double unscaledTime();
  static double fixedTime();
  static long long frameCount();
  static bool inFixedStep();
};

}  // namespace platform
