/*
 * Forwards each clock query to the current engine, so no time is stored here. Without an engine
 * the queries fall back to fixed values instead of failing.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

namespace platform {

float Time::deltaTime() { return Engine::HasCurrent() ? Engine::Current().deltaTime() : 0; }
float Time::unscaledDeltaTime() { return Engine::HasCurrent() ? Engine::Current().unscaledDeltaTime() : 0; }
// The fallback is 1, not 0, so code that multiplies by the scale is unaffected when no engine
// exists.
float Time::timeScale() { return Engine::HasCurrent() ? Engine::Current().timeScale() : 1; }
// Without an engine the value is dropped, and timeScale() goes on returning 1.
void Time::SetTimeScale(float scale) {
  if (Engine::HasCurrent()) Engine::Current().SetTimeScale(scale);
}
double Time::time() { return Engine::HasCurrent() ? Engine::Current().time() : 0; }
double Time::unscaledTime() { return Engine::HasCurrent() ? Engine::Current().unscaledTime() : 0; }
double Time::fixedTime() { return Engine::HasCurrent() ? Engine::Current().fixedTime() : 0; }
long long Time::frameCount() { return Engine::HasCurrent() ? Engine::Current().frameCount() : 0; }
bool Time::inFixedStep() { return Engine::HasCurrent() && Engine::Current().inFixedStep(); }

namespace routine_detail {
// Gives the same value as Time::time(), including the 0 without an engine.
double ScaledTimeNow() { return Engine::HasCurrent() ? Engine::Current().time() : 0; }
long long FrameNow() { return Engine::HasCurrent() ? Engine::Current().frameCount() : 0; }
}  // namespace routine_detail

}  // namespace platform
