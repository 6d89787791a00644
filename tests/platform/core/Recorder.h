#pragma once
// Test components that write what happens to them into one shared journal.
#include <string>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"

namespace coretest {

std::vector<std::string>& Journal();

class Recorder : public platform::Component {
  COMPONENT(Recorder)
 public:
  std::string label = "r";
  platform::Ref<platform::GameObject> partner;
  platform::Ref<Recorder> partnerRecorder;
  int hits = 0;

  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnTriggerEnter(platform::Collider&) override { Note("trigger"); }
  void OnGUI() override { Note("gui"); }

  void Hit() { ++hits; Note("hit"); }
  void HitWith(std::string what) { Note("hit:" + what); }
  void SetLevel(float value) { Note("level:" + std::to_string(static_cast<int>(value * 100))); }

  void Note(const std::string& what) { Journal().push_back(label + "." + what); }
};

// Adds a recorder that is labelled before it wakes.
inline Recorder* AddRecorder(platform::GameObject& object, const std::string& label) {
  auto recorder = std::make_unique<Recorder>();
  recorder->label = label;
  return static_cast<Recorder*>(object.AttachComponent(std::move(recorder)));
}

// Journal entries of one label, in order.
std::vector<std::string> EntriesOf(const std::string& label);

}  // namespace coretest
