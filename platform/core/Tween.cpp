/*
 * Advances a progress between 0 and 1 and writes the value blended at that point to a transform or
 * a colour receiver. Update does the timing and end handling, then calls Apply, which reads
 * progress_ and the authored fields. Play, PlayBackwards and Pause only set flags that the next
 * Update acts on, while Restart and Goto write the target at once.
 */
#include "platform/core/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

REGISTER_COMPONENT(Tween) {
  t.Field("target", &Tween::target)
      .Field("property", &Tween::property)
      .Field("from", &Tween::from)
      .Field("to", &Tween::to)
      .Field("fromColor", &Tween::fromColor)
      .Field("toColor", &Tween::toColor)
      .Field("duration", &Tween::duration)
      .Field("loop", &Tween::loop)
      .Field("ease", &Tween::ease)
      .Field("playOnStart", &Tween::playOnStart)
      .Field("ignoreTimeScale", &Tween::ignoreTimeScale)
      .Method("Play", &Tween::Play)
      .Method("PlayBackwards", &Tween::PlayBackwards)
      .Method("Pause", &Tween::Pause)
      .Method("Restart", &Tween::Restart);
}

void Tween::Play() {
  direction_ = 1;
  playing_ = true;
}

void Tween::PlayBackwards() {
  direction_ = -1;
  playing_ = true;
}

void Tween::Pause() { playing_ = false; }

void Tween::Restart() {
  progress_ = 0;
  Play();
  Apply();
}

void Tween::Goto(float p) {
  progress_ = Mathf::Clamp01(p);
  Apply();
}

void Tween::Start() {
  if (playOnStart) Restart();
}

void Tween::Update() {
  if (!playing_) return;
  const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // A duration of zero or less jumps to the end being played toward and avoids the division.
  // Otherwise, from 0.5 with duration 2 and dt 0.1, playing backwards gives 0.45.
  float p = duration > 0 ? progress_ + direction_ * dt / duration : (direction_ > 0 ? 1.0f : 0.0f);
  if (p > 1 || p < 0) {
    switch (loop) {
      case Loop::Once:
        p = Mathf::Clamp01(p);
        playing_ = false;
        break;
      case Loop::Restart:
        // Floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75.
        p -= std::floor(p);
        break;
      case Loop::PingPong:
        // Reflects the overshoot: 1.2 becomes 0.8. The clamp catches steps longer than a whole
        // pass, such as 2.5 giving -0.5, then 0.
        p = p > 1 ? 2 - p : -p;
        p = Mathf::Clamp01(p);
        direction_ = -direction_;
        break;
    }
  } else if (loop == Loop::Once && (p == 1 || p == 0) && p != progress_) {
    // Comparing with progress_ keeps a tween just started at 0 playing through a frame whose dt is
    // 0.
    playing_ = false;
  }
  progress_ = p;
  Apply();
}

void Tween::Apply() {
  const float t = ease == Ease::InOut ? Mathf::SmoothStep(0, 1, progress_) : progress_;
  Transform& animated = target ? *target : transform();
  switch (property) {
    case Property::Position:
      animated.SetLocalPosition(Vector3::LerpUnclamped(from, to, t));
      break;
    case Property::Rotation:
      // Euler angles are interpolated as numbers so a tween can turn more than half a circle.
      animated.SetLocalEulerAngles(Vector3::LerpUnclamped(from, to, t));
      break;
    case Property::Scale:
      animated.SetLocalScale(Vector3::LerpUnclamped(from, to, t));
      break;
    case Property::Color:
      for (auto& c : animated.gameObject().components())
        if (auto* sink = ComponentCast<ColorTarget>(c.get())) {
          sink->SetTweenColor(Color::LerpUnclamped(fromColor, toColor, t));
          break;
        }
      break;
  }
}

}  // namespace platform
