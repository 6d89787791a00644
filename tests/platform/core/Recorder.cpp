/*
 * Holds the one journal that recording components write to, picks out one label's entries, and
 * registers Recorder's fields and methods by name.
 */
#include "Recorder.h"

namespace coretest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// The dot is part of the prefix, so label r finds r.start as start but not root.start.
std::vector<std::string> EntriesOf(const std::string& label) {
  std::vector<std::string> out;
  for (auto& e : Journal())
    if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
  return out;
}

REGISTER_COMPONENT(Recorder) {
  t.Field("label", &Recorder::label)
      .Field("partner", &Recorder::partner)
      .Field("partnerRecorder", &Recorder::partnerRecorder)
      .Method("Hit", &Recorder::Hit)
      .Method("HitWith", &Recorder::HitWith)
      .Method("SetLevel", &Recorder::SetLevel);
}

}  // namespace coretest
