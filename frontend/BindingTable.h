#pragma once
// The keys and gamepad buttons of the bindable flight actions: the defaults the scene was made
// with, overridden by the player's choices in the store ("keyBinding" / "padBinding" + the
// action's number, empty = the default). Two actions clash when they share a key or a gamepad
// button, unless they are of the same exclusive group (the missile, water and jump buttons never
// show in the same level). Escape and F1 (the back key and the help), the gamepad's
// Back and d-pad left cannot be bound: they keep their own jobs.
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

enum BindableAction {
  NoseDown = 1, NoseUp, RollLeft, RollRight, YawLeft, YawRight, ThrottleUp, ThrottleDown, ThrottleCut, Brake,
  AirBrake, CameraSwitch, DoubleSpeed, Missile, WaterDrop, Jump, PauseGame
};

struct Binding {
  std::vector<std::string> keys;  // key names (platform/ui/KeyNames)
  std::string pad;                // "Gamepad A", or empty
};

class BindingTable {
 public:
  // One entry per action, numbers from 1: keys as names separated by spaces ("Up W").
  BindingTable(std::vector<std::string> defaultKeys, std::vector<std::string> defaultPads, std::vector<int> groups);

  int count() const { return static_cast<int>(defaults_.size()); }
  // The player's choices from the store, or none.
  void LoadOverrides();
  const Binding& Default(int action) const;
  Binding Effective(int action) const;
  // Actions other than action that share a key or the gamepad button with it.
  std::vector<int> ClashesWith(int action) const;

  static bool ReservedKey(std::string_view name);
  static bool ReservedPad(std::string_view name);
  // Store the player's choice (replacing the action's keys with this one key), or clear both.
  void SetKey(int action, std::string_view name);
  void SetPad(int action, std::string_view name);
  void ResetAll();

  static std::vector<std::string> Split(std::string_view keys);

 private:
  bool Valid(int action) const { return action >= 1 && action <= count(); }
  std::vector<Binding> defaults_;
  std::vector<std::string> keyOverrides_, padOverrides_;
  std::vector<int> groups_;
};

}  // namespace frontend
