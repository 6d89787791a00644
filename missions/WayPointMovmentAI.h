#pragma once
// The race opponents of levels 15-18. Only their shared finish flag lives here so far: the contact
// rules and the level end read it; the movers themselves come with the race levels.
namespace missions {

class WayPointMovmentAI {
 public:
  // An opponent has reached the finish line in levels 15-18.
  static inline bool finishtrue = false;
};

}  // namespace missions
