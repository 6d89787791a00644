#pragma once
// Scenario scripts: plain text, one command a line, '#' starts a comment. A script acts only
// through what a player can do and what a tester can look at:
//
//   store set int Coins 5000              expect store int starl1 >= 2
//   load SceneMenu | load 2               wait 1.5
//   wait until active Canvas/PanelFinished timeout 90
//   tap play | tap Canvas/Menu/ButtonPlay drag Canvas/ThrottleBar 1
//   type Canvas/Profile/AgeField "12"     press Fire1 | release Fire1
//   hold "Mouse Y" -0.5 2                 axis "Mouse Y" -0.1
//     (axis stays until set again; hold sets it back to 0 at its end)
//   key escape | key Return               a key tapped for one frame (names as KeyNames, any case)
//   key PageUp 2.5                        a key held for 2.5 s
//   keydown Up | keyup Up                 a key pressed or let go, the script going on meanwhile
//   pad A | pad Start 0.5                 a gamepad button tapped, or held for 0.5 s
//   pad LY 0.4 1.5 | pad RT 1             a gamepad stick or trigger held for 1.5 s, or left there
//     (buttons A B X Y Start Back LB RB LS RS DPadUp DPadDown DPadLeft DPadRight; axes LX LY RX
//     RY LT RT; they reach the game as the window layer feeds a real gamepad)
//   expect active PATH | expect inactive PATH  (the active scene, then the persistent one)
//   expect text PATH == "01:00"           expect flag levelFinished == true
//   print flag craftY flag craftSpeed     the flags on one line of the log (info)
//   screenshot shots/level1.png
//
// Conditions (after expect, or wait until ... timeout S): store TYPE KEY OP VALUE,
// active PATH, inactive PATH, text PATH OP "TEXT", flag NAME OP VALUE; OP is one of
// == != < <= > >= (texts: == and != only).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"

namespace platform {
class Engine;
}

namespace contrail {

// What a script needs from the UI and the renderer; the game supplies it (ScriptHooks.cpp).
class ScriptHooks {
 public:
  virtual ~ScriptHooks() = default;
  // Presses and releases a button by object path or by the argument its scene action passes.
  virtual bool Tap(std::string_view pathOrAction, std::string& error) = 0;
  virtual bool Drag(std::string_view path, float value, std::string& error) = 0;
  virtual bool Type(std::string_view path, std::string_view text, std::string& error) = 0;
  virtual bool LabelText(std::string_view path, std::string& text, std::string& error) = 0;
  virtual bool Screenshot(std::string_view file, std::string& error) = 0;
};

// Named values a script may read with "flag NAME": static state of the game.
class ScriptFlags {
 public:
  using Getter = std::function<std::string()>;
  static void Register(std::string name, Getter getter);
  static bool Read(std::string_view name, std::string& value);
  static std::vector<std::string> Names();
};

class ScenarioScript {
 public:
  enum class Status { Running, Passed, Failed };

  ScenarioScript();
  ~ScenarioScript();

  // Checks every line before anything runs; on a malformed line returns false with
  // "file:line: message".
  bool Load(std::string_view text, std::string fileName, std::string& error);
  // Waits longer than this (seconds of game time) are refused at load; 0: no limit. Set before Load.
  static constexpr double kWaitLimitSeconds = 3600;
  void SetWaitLimit(double seconds) { waitLimit_ = seconds; }

  // Runs what is due before the next frame of dt seconds; Running until the script ends.
  Status Step(platform::Engine& engine, ScriptHooks& hooks, float dt);
  // "file:line: expected ... but ..." once Failed.
  const std::string& failure() const { return failure_; }

  struct Command;

 private:
  std::string fileName_;
  std::vector<std::unique_ptr<Command>> commands_;
  size_t next_ = 0;
  double waited_ = 0;
  bool waiting_ = false;
  double waitLimit_ = kWaitLimitSeconds;
  std::string failure_;
  std::vector<platform::KeyCode> tappedKeys_;
  std::vector<std::string> tappedButtons_;
};

}  // namespace contrail
