/*
 * Runs a state machine switched by boolean parameters and moves transforms as the current state
 * asks. Start enters the first state unless one is already playing; each Update then takes at most
 * one transition and applies the spin, pose and root motion of the resulting state. State changes
 * go through Enter, which tells listeners about the state left and then the one entered. The
 * codecs at the top fill states and transitions from JSON.
 */
#include "platform/core/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

REGISTER_COMPONENT(Animator) {
  t.Field("target", &Animator::target)
      .Field("parameters", &Animator::parameters)
      .Field("states", &Animator::states)
      .Field("transitions", &Animator::transitions)
      .Field("applyRootMotion", &Animator::applyRootMotion);
}

namespace {

// Reads the members of a JSON object with one loader per key; unknown keys are reported.
template <class Loaders>
bool LoadMembers(const Json& j, const char* what, LoadContext& ctx, const Loaders& loaders) {
  if (!j.is_object()) {
    ctx.Error(std::string("expected ") + what + " object, got " + JsonTypeName(j));
    return false;
  }
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const auto& [key, load] : loaders) {
      if (it.key() != key) continue;
      known = true;
      // The loader is called before ok is tested, so one bad member does not keep later ones from
      // loading and reporting their own errors.
      ok = load(it.value()) && ok;
    }
    if (!known) {
      ctx.Error("unknown member '" + it.key() + "' of " + what);
      ok = false;
    }
  }
  return ok;
}

// The returned function keeps references to member and ctx, so it must not outlive either of them.
template <class T>
std::function<bool(const Json&)> Into(T& member, LoadContext& ctx) {
  return [&member, &ctx](const Json& v) { return FieldCodec<T>::Load(v, member, ctx); };
}

}  // namespace

bool FieldCodec<AnimatorState>::Load(const Json& j, AnimatorState& out, LoadContext& ctx) {
  out = AnimatorState{};
  const std::pair<const char*, std::function<bool(const Json&)>> loaders[] = {
      {"name", Into(out.name, ctx)},
      {"spin", Into(out.spin, ctx)},
      {"position", Into(out.position, ctx)},
      {"eulerAngles", Into(out.eulerAngles, ctx)},
      {"poseRate", Into(out.poseRate, ctx)},
      {"rootMotion", Into(out.rootMotion, ctx)},
  };
  const bool ok = LoadMembers(j, "an animator state", ctx, loaders);
  // One of the two keys is enough. The other keeps its default, and Update eases towards that as
  // well.
  out.hasPose = j.is_object() && (j.contains("position") || j.contains("eulerAngles"));
  return ok;
}

bool FieldCodec<AnimatorTransition>::Load(const Json& j, AnimatorTransition& out, LoadContext& ctx) {
  out = AnimatorTransition{};
  const std::pair<const char*, std::function<bool(const Json&)>> loaders[] = {
      {"from", Into(out.from, ctx)},
      {"to", Into(out.to, ctx)},
      {"parameter", Into(out.parameter, ctx)},
      {"value", Into(out.value, ctx)},
  };
  return LoadMembers(j, "an animator transition", ctx, loaders);
}

int Animator::ParameterIndex(std::string_view name) const {
  // Values run parallel to parameters by index. Growing them here, with new ones false, lets
  // callers index values_ directly with any result that is not -1.
  if (values_.size() < parameters.size()) values_.resize(parameters.size(), false);
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i] == name) return static_cast<int>(i);
  return -1;
}

bool Animator::HasParameter(std::string_view name) const { return ParameterIndex(name) >= 0; }

void Animator::SetBool(std::string_view name, bool value) {
  const int i = ParameterIndex(name);
  if (i >= 0) {
    values_[static_cast<size_t>(i)] = value;
    return;
  }
  Log::Warning("animator of '" + gameObject().Path() + "' has no parameter '" + std::string(name) + "'");
}

bool Animator::GetBool(std::string_view name) const {
  const int i = ParameterIndex(name);
  // An unknown name reads as false without the warning SetBool gives.
  return i >= 0 && values_[static_cast<size_t>(i)];
}

const AnimatorState* Animator::currentState() const {
  return current_ >= 0 && current_ < static_cast<int>(states.size()) ? &states[static_cast<size_t>(current_)] : nullptr;
}

bool Animator::IsInState(std::string_view stateName) const {
  const AnimatorState* s = currentState();
  return s && s->name == stateName;
}

bool Animator::Play(std::string_view stateName) {
  for (size_t i = 0; i < states.size(); ++i) {
    // With duplicate names the first state wins. Playing the current state again leaves and
    // re-enters it, so listeners hear both events.
    if (states[i].name != stateName) continue;
    Enter(static_cast<int>(i));
    return true;
  }
  return false;
}

int Animator::AddStateListener(StateListener listener) {
  listeners_.push_back(Listener{nextListener_, std::move(listener)});
  return nextListener_++;
}

void Animator::RemoveStateListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Animator::Notify(const AnimatorState& state, bool entered) {
  // Iterates over a copy so that a listener may add or remove listeners while being called. One
  // removed during the round is still called in it if its turn had not come.
  const std::vector<Listener> snapshot = listeners_;
  for (const Listener& l : snapshot) l.fn(*this, state, entered);
}

void Animator::Enter(int index) {
  if (const AnimatorState* old = currentState()) {
    // Copied because a listener may change states, which would leave the pointer dangling. While
    // the leave is announced current_ is -1, so currentState() returns null.
    const AnimatorState leaving = *old;
    current_ = -1;
    Notify(leaving, false);
  }
  current_ = index;
  if (const AnimatorState* now = currentState()) Notify(*now, true);
}

void Animator::Start() {
  // A state chosen through Play before Start is kept.
  if (current_ < 0 && !states.empty()) Enter(0);
}

void Animator::Update() {
  for (const AnimatorTransition& t : transitions) {
    const AnimatorState* s = currentState();
    // An empty from matches whatever state is current, even none.
    if (!t.from.empty() && (!s || s->name != t.from)) continue;
    // Without this, a transition with an empty from would re-enter its target on every update
    // while its parameter matched.
    if (s && s->name == t.to) continue;
    const int p = ParameterIndex(t.parameter);
    if (p < 0 || values_[static_cast<size_t>(p)] != t.value) continue;
    Play(t.to);
    // List order is therefore priority, and a chain of transitions takes one update per step.
    break;
  }

  // Fetched again because Play may have changed the state, whose motion then applies in this same
  // update.
  const AnimatorState* s = currentState();
  if (!s) return;
  const float dt = Time::deltaTime();
  Transform& animated = target ? *target : transform();
  if (s->spin != Vector3::zero())
    animated.SetLocalRotation(animated.localRotation() * Quaternion::Euler(s->spin * dt));
  if (s->hasPose) {
    // Covers a share of the remaining distance: a poseRate of 5 with dt 0.02 gives k = 0.1, a
    // tenth of the way, so the motion slows as it nears the pose. The clamp makes a long frame
    // land on the pose instead of passing it.
    const float k = Mathf::Clamp01(s->poseRate * dt);
    animated.SetLocalPosition(Vector3::Lerp(animated.localPosition(), s->position, k));
    animated.SetLocalRotation(Quaternion::Slerp(animated.localRotation(), Quaternion::Euler(s->eulerAngles), k));
  }
  // Root motion moves this object's own transform even when target directs the spin and pose
  // elsewhere.
  if (applyRootMotion && s->rootMotion != Vector3::zero()) transform().Translate(s->rootMotion * dt, Space::Self);
}

}  // namespace platform
