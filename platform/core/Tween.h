#pragma once
// An authored tween: a progress from 0 to 1 over `duration` seconds that moves its target's
// local position, local Euler angles or local scale, or its object's colour, between `from` and
// `to`. It is played forward, played backwards or paused; once-only tweens stop at either end.
//
// Colour goes to the first component on the target's object that implements Tween::ColorTarget
// (an image, a text label, a renderer).
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

namespace platform {

class Tween : public Component {
  COMPONENT(Tween)
 public:
  enum class Property { Position, Rotation, Scale, Color };
  enum class Loop { Once, Restart, PingPong };
  enum class Ease { Linear, InOut };

  class ColorTarget {
   public:
    virtual ~ColorTarget() = default;
    virtual void SetTweenColor(const Color& color) = 0;
  };

  Ref<Transform> target;  // the own transform when empty
  Property property = Property::Position;
  Vector3 from;
  Vector3 to;
  Color fromColor = Color::white();
  Color toColor = Color::white();
  float duration = 1;
  Loop loop = Loop::Once;
  Ease ease = Ease::Linear;
  bool playOnStart = false;
  bool ignoreTimeScale = false;

  void Play();           // forward from where it is
  void PlayBackwards();  // toward 0 from where it is
  void Pause();
  void Restart();        // from 0, forward
  // Jumps to a progress (clamped to 0..1) and applies it; playing or paused stays as it was.
  void Goto(float progress);

  float progress() const { return progress_; }
  bool isPlaying() const { return playing_; }
  bool isBackwards() const { return direction_ < 0; }

  void Start() override;
  void Update() override;

 private:
  void Apply();

  float progress_ = 0;
  float direction_ = 1;
  bool playing_ = false;
};

}  // namespace platform
