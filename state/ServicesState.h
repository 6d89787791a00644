#pragma once
// The points of the current run (ManagerScript), published there under its own name.
namespace state {

struct ServicesState {
  struct ManagerScript {
    static inline int Counter = 0;
  };

  static void Reset();
};

}  // namespace state
