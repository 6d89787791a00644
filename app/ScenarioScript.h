#pragma once
// Scenario scripts: plain text, one command a line, '#' starts a comment. A script acts only
// through what a player can do and what a tester can look at:
//
//   store set int Coins 5000              expect store int starl1 >= 2
//   load SceneMenu | load 2               wait 1.5
//   wait until active Canvas/PanelFinished timeout 90
//   tap play | tap Canvas/Menu/ButtonPlay drag Canvas/ThrottleBar 1
//   type Canvas/Profile/AgeField "12"     press Fire1 | release Fire1
//   hold "Mouse Y" -0.5 2                 key escape
//   axis "Mouse Y" -0.1   (stays until set again; hold sets it back to 0 at its end)
//   expect active PATH | expect inactive PATH
//   expect text PATH == "01:00"           expect flag levelFinished == true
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
  std::string failure_;
};

}  // namespace contrail
