#pragma once
// A run of one level as an input log: how the run began (level, craft, random seed, frame step,
// and the coins and stars the store held) and, frame by frame, what the player's controls did
// between frames: virtual axes and buttons, the brake flag, the throttle bar and the buttons
// tapped. The engine is deterministic for a given sequence, so feeding the log back frame by
// frame flies the same run. Kept in the save store as text ("replay" + level).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace contrail {

struct ReplayLog {
  enum class Kind : char {
    Axis = 'a',      // a virtual axis took a value
    Press = 'p',     // a virtual button went down
    Release = 'r',   // and up
    Brake = 'k',     // the brake button's flag (value 0 or 1)
    Throttle = 't',  // the throttle bar was moved to a value
    Tap = 'b',       // a button was tapped by its path or action name
  };
  struct Event {
    long long frame = 0;  // before which frame it happened, counted from 0
    Kind kind = Kind::Axis;
    float value = 0;
    std::string name;  // axis, button or tapped button; empty for the brake and the throttle
    bool operator==(const Event&) const = default;
  };

  int level = 0;
  int craft = 0;
  uint64_t seed = 1;
  double dt = 1.0 / 60.0;
  long long frames = 0;  // how many frames the run lasted
  float timeLeft = 0;    // on the level clock at the end: the better run has more
  int coinsBefore = 0;
  int starsBefore = 0;
  std::vector<Event> events;  // in the order they happened

  std::string Encode() const;
  // False, with a reason, for text that is not a log of this version.
  static bool Decode(std::string_view text, ReplayLog& log, std::string& error);
  bool operator==(const ReplayLog&) const = default;
};

}  // namespace contrail
