#pragma once
// A small state machine that animates its object: named bool parameters drive transitions between
// states, and the current state spins the target and eases it toward a pose. What a state does
// is scene data. Listeners hear each state being entered and left (a state behaviour such as
// turning root motion off hooks in here).
//
//   {"type": "Animator", "parameters": ["PropsFirst"],
//    "states": [{"name": "Idle"}, {"name": "Spin", "spin": [0, 0, 1800]}],
//    "transitions": [{"from": "Idle", "to": "Spin", "parameter": "PropsFirst", "value": true},
//                    {"from": "Spin", "to": "Idle", "parameter": "PropsFirst", "value": false}]}
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Vector3.h"

namespace platform {

struct AnimatorState {
  std::string name;
  Vector3 spin;             // degrees per second about the target's local axes
  bool hasPose = false;     // ease the target's local pose toward position / eulerAngles
  Vector3 position;
  Vector3 eulerAngles;
  float poseRate = 5;       // share of the remaining way covered per second
  Vector3 rootMotion;       // local units per second the own object moves, while root motion is on
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::string parameter;
  bool value = true;
};

class Animator : public Component {
  COMPONENT(Animator)
 public:
  using StateListener = std::function<void(Animator&, const AnimatorState&, bool entered)>;

  Ref<Transform> target;                  // the animated transform; the own one when empty
  std::vector<std::string> parameters;    // bool parameters, false at start
  std::vector<AnimatorState> states;      // the first is entered at start
  std::vector<AnimatorTransition> transitions;  // checked in order, one switch per frame
  bool applyRootMotion = true;

  // An undeclared parameter is an authoring fault: reported and ignored (reads false).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Jumps to a state by name now; false when there is none of that name.
  bool Play(std::string_view stateName);
  const AnimatorState* currentState() const;
  bool IsInState(std::string_view stateName) const;

  int AddStateListener(StateListener listener);
  void RemoveStateListener(int id);

  void Start() override;
  void Update() override;

 private:
  struct Listener {
    int id;
    StateListener fn;
  };
  // Index into parameters, or -1.
  int ParameterIndex(std::string_view name) const;
  void Enter(int index);
  void Notify(const AnimatorState& state, bool entered);

  // Values by parameter index; grows with the declared list (it may be filled in after Awake).
  mutable std::vector<bool> values_;
  int current_ = -1;
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
};

template <>
struct FieldCodec<AnimatorState> : ValueCodec<AnimatorState> {
  static bool Load(const Json& j, AnimatorState& out, LoadContext& ctx);
};
template <>
struct FieldCodec<AnimatorTransition> : ValueCodec<AnimatorTransition> {
  static bool Load(const Json& j, AnimatorTransition& out, LoadContext& ctx);
};

}  // namespace platform
