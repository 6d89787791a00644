#pragma once
// Process-wide data that outlives scene loads, created at first use.
namespace frontend {

class GameDataManager {
 public:
  static GameDataManager& Instance() {
    static GameDataManager instance;
    return instance;
  }

  // Index of the lockable level button most recently unlocked by a rewarded video; the
  // next-level buttons advance it. -1 until then.
  int namber = -1;

 private:
  GameDataManager() = default;
};

}  // namespace frontend
