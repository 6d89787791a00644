/*
 * Turns a scenario text into a list of commands and plays it against the running game, frame by
 * frame. Load splits and checks each line and keeps its words and parsed numbers in a Command.
 * Step, called before each frame, runs commands in a row until one needs a frame to pass, returns
 * Running and picks up at next_ on the following call. Commands that take time share one counter,
 * waited_, so each must leave it at zero for the next. Expect and wait until both go through
 * ParseCondition at load and Evaluate when run.
 */
#include "app/ScenarioScript.h"

#include <climits>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/KeyNames.h"

namespace contrail {

// ------------------------------------------------------------------------------------------
// Flags.

namespace {
// The map is a function-local static, built on first use, so flags can be registered from static
// initializers in other source files whatever their order. std::less<> allows lookups by
// string_view without building a string.
std::map<std::string, ScriptFlags::Getter, std::less<>>& FlagTable() {
  static std::map<std::string, ScriptFlags::Getter, std::less<>> table;
  return table;
}
}  // namespace

// Registering a name a second time replaces its getter.
void ScriptFlags::Register(std::string name, Getter getter) { FlagTable()[std::move(name)] = std::move(getter); }

// The getter runs at each read, so the value is current rather than the one at registration. An
// unknown name returns false and leaves value untouched.
bool ScriptFlags::Read(std::string_view name, std::string& value) {
  auto it = FlagTable().find(name);
  if (it == FlagTable().end()) return false;
  value = it->second();
  return true;
}

// The names come out sorted, because the table is an ordered map.
std::vector<std::string> ScriptFlags::Names() {
  std::vector<std::string> names;
  for (auto& [name, getter] : FlagTable()) names.push_back(name);
  return names;
}

// ------------------------------------------------------------------------------------------
// Parsing.

namespace {

// Splits a line at spaces, tabs and carriage returns, so CRLF files parse the same as LF ones. A
// quote opens quoted text only at the start of a word; inside it a backslash takes the next
// character literally, so \" gives a quote and \n gives the letter n. The line type A/B "x y" #
// note yields three words: type, A/B and x y. Empty quotes yield an empty word.
bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    // Only a # at the start of a word begins a comment; in a#b it is part of the word.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          word += line[i + 1];
          i += 2;
          continue;
        }
        if (line[i] == '"') {
          // The closing quote ends the word even when no space follows, so "a"b gives two words, a
          // and b.
          closed = true;
          ++i;
          break;
        }
        word += line[i++];
      }
      if (!closed) {
        error = "unterminated quoted text";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

// The whole text must be one finite number: 12abc, an empty word, inf and nan are refused.
// std::from_chars ignores the locale and accepts neither leading spaces nor a plus sign, so +1 is
// refused as well.
bool ParseDouble(std::string_view text, double& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

bool IsOp(std::string_view op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

bool IsStoreType(std::string_view t) { return t == "int" || t == "float" || t == "string"; }

// Key names as scene files write them, in any letter case ("escape", "PageUp", "c").
std::optional<platform::KeyCode> FindKey(std::string_view name) {
  for (int k = 1; k < static_cast<int>(platform::KeyCode::Count); ++k) {
    const auto code = static_cast<platform::KeyCode>(k);
    const std::string_view known = platform::KeyNames::NameOf(code);
    // std::equal reads as many characters of name as known has, so the lengths must match before
    // it runs.
    if (known.size() == name.size() &&
        std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
      return code;
  }
  return std::nullopt;
}

// Gamepad names must match in exact case, unlike key names: pad start is refused where pad Start
// is accepted.
constexpr std::string_view kPadAxes[] = {"LX", "LY", "RX", "RY", "LT", "RT"};
constexpr std::string_view kPadButtons[] = {"A",  "B",  "X",  "Y",      "Start",    "Back",     "LB",
                                            "RB", "LS", "RS", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};
template <size_t N>
bool OneOf(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

// A parsed test. key holds the store key, the object path or the flag name, depending on kind;
// type is filled for store conditions only. description is the wording that failure messages use.
struct Condition {
  enum Kind { Store, Active, Inactive, Text, Flag } kind = Active;
  std::string type, key, op, value;
  std::string description;
};

// One checked script line. args keeps all its words with the verb at index 0, so operands start at
// args[1]; seconds, value and key hold what Load parsed from them, where the kind has such an
// operand. Step changes only started, which marks a timed key or gamepad button as already
// pressed.
struct ScenarioScript::Command {
  enum Kind {
    StoreSet, Expect, Load, Wait, WaitUntil, Tap, Drag, Type, Press, Release, Hold, Axis,
    Key, KeyDown, KeyUp, PadButton, PadAxis, Print, Screenshot
  };
  Kind kind = Wait;
  int line = 0;
  std::vector<std::string> args;
  Condition condition;
  double seconds = 0;
  double value = 0;
  platform::KeyCode key = platform::KeyCode::None;
  std::string name;        // the gamepad's virtual button or axis
  bool timed = false;      // key / pad held for `seconds` instead of one frame
  bool started = false;
};

namespace {

// Reads a condition from words[first...]; returns the number of words used, 0 on error.
size_t ParseCondition(const std::vector<std::string>& w, size_t first, Condition& c, std::string& error) {
  // count includes the condition's own keyword, so the message names one fewer: a bare store asks
  // for 4 more words.
  auto need = [&](size_t count) {
    if (w.size() < first + count) {
      error = "condition '" + (first < w.size() ? w[first] : std::string()) + "' needs " + std::to_string(count - 1) +
              " more word(s)";
      return false;
    }
    return true;
  };
  if (first >= w.size()) {
    error = "missing condition";
    return 0;
  }
  const std::string& what = w[first];
  if (what == "store") {
    if (!need(5)) return 0;
    c.kind = Condition::Store;
    c.type = w[first + 1];
    c.key = w[first + 2];
    c.op = w[first + 3];
    c.value = w[first + 4];
    if (!IsStoreType(c.type)) {
      error = "store type must be int, float or string, not '" + c.type + "'";
      return 0;
    }
    if (!IsOp(c.op)) {
      error = "unknown comparison '" + c.op + "'";
      return 0;
    }
    // d is thrown away: the value stays text and Compare parses it again. An int condition may
    // name a fraction, so store int Coins < 2.5 is accepted.
    double d;
    if (c.type != "string" && !ParseDouble(c.value, d)) {
      error = "'" + c.value + "' is not a number";
      return 0;
    }
    c.description = "store " + c.type + " " + c.key + " " + c.op + " " + c.value;
    return 5;
  }
  if (what == "active" || what == "inactive") {
    if (!need(2)) return 0;
    c.kind = what == "active" ? Condition::Active : Condition::Inactive;
    c.key = w[first + 1];
    c.description = what + " " + c.key;
    return 2;
  }
  if (what == "text" || what == "flag") {
    if (!need(4)) return 0;
    c.kind = what == "text" ? Condition::Text : Condition::Flag;
    c.key = w[first + 1];
    c.op = w[first + 2];
    c.value = w[first + 3];
    if (!IsOp(c.op) || (c.kind == Condition::Text && c.op != "==" && c.op != "!=")) {
      error = "unknown comparison '" + c.op + "' for " + what;
      return 0;
    }
    c.description = what + " " + c.key + " " + c.op + " \"" + c.value + "\"";
    return 4;
  }
  error = "unknown condition '" + what + "' (store, active, inactive, text, flag)";
  return 0;
}

// With numeric set, both sides are read as numbers and true and false count as 1 and 0, so a flag
// reading true equals 1, and 2 equals 2.0. If either side is not a number, the comparison falls
// back to exact text, where == and != work and the ordering operators give false.
bool Compare(const std::string& actual, const std::string& op, const std::string& expected, bool numeric) {
  if (numeric) {
    double a = 0, b = 0;
    auto asNumber = [](const std::string& s, double& out) {
      if (s == "true") return (out = 1, true);
      if (s == "false") return (out = 0, true);
      return ParseDouble(s, out);
    };
    if (asNumber(actual, a) && asNumber(expected, b)) {
      if (op == "==") return a == b;
      if (op == "!=") return a != b;
      if (op == "<") return a < b;
      if (op == "<=") return a <= b;
      if (op == ">") return a > b;
      if (op == ">=") return a >= b;
    }
  }
  if (op == "==") return actual == expected;
  if (op == "!=") return actual != expected;
  return false;
}

// Nine significant digits are enough to tell any two floats apart, and whole values print without
// a fraction: 2.0 gives 2.
std::string FormatNumber(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}

// Evaluates a condition; actual receives what was found, for the failure message.
bool Evaluate(const Condition& c, ScriptHooks& hooks, std::string& actual) {
  platform::SaveStore& store = platform::SaveStore::Get();
  switch (c.kind) {
    case Condition::Store: {
      if (c.type == "int") actual = std::to_string(store.GetInt(c.key));
      else if (c.type == "float") actual = FormatNumber(store.GetFloat(c.key));
      else actual = store.GetString(c.key);
      return Compare(actual, c.op, c.value, c.type != "string");
    }
    case Condition::Active:
    case Condition::Inactive: {
      platform::GameObject* g = platform::SceneManager::GetActiveScene().FindPath(c.key);
      // The host's screens (the rewarded video, the house advert) live in the persistent scene.
      if (!g) g = platform::Engine::Current().persistentScene().FindPath(c.key);
      if (!g) {
        // A missing object fails both kinds of test, so inactive PATH also requires that the
        // object exists.
        actual = "no object at that path";
        return false;
      }
      bool active = g->activeInHierarchy();
      actual = active ? "active" : "inactive";
      return active == (c.kind == Condition::Active);
    }
    case Condition::Text: {
      std::string error;
      if (!hooks.LabelText(c.key, actual, error)) {
        // The hook's own message takes the place of the found text, so the script's failure says
        // why the label could not be read.
        actual = error;
        return false;
      }
      return Compare(actual, c.op, c.value, false);
    }
    case Condition::Flag: {
      if (!ScriptFlags::Read(c.key, actual)) {
        actual = "no such flag";
        return false;
      }
      // Flags arrive as text but are compared as numbers where both sides allow it, so flag NAME
      // >= 10 holds for a value of 12.
      return Compare(actual, c.op, c.value, true);
    }
  }
  return false;
}

}  // namespace

// Both are defined here, where Command is complete, because destroying a vector of
// unique_ptr<Command> needs the full type.
ScenarioScript::ScenarioScript() = default;
ScenarioScript::~ScenarioScript() = default;

// Replaces the command list and rewinds to its start. Parsing stops at the first bad line; the
// commands read before it stay in the list, so the caller must not step a script whose Load
// returned false.
bool ScenarioScript::Load(std::string_view text, std::string fileName, std::string& error) {
  fileName_ = std::move(fileName);
  commands_.clear();
  next_ = 0;
  int lineNumber = 0;
  size_t start = 0;
  // The <= lets a text that is empty or ends in a newline yield one last empty line, which has no
  // words and adds no command. Blank and comment lines are still counted, so messages give the
  // line number an editor shows.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    std::vector<std::string> w;
    std::string problem;
    auto fail = [&](const std::string& message) {
      error = fileName_ + ":" + std::to_string(lineNumber) + ": " + message;
      return false;
    };
    if (!Tokenize(line, w, problem)) return fail(problem);
    if (w.empty()) {
      if (end == text.size()) break;
      continue;
    }
    auto c = std::make_unique<Command>();
    c->line = lineNumber;
    const std::string& verb = w[0];
    // n counts the verb as well, so tap PATH is 2 words.
    auto count = [&](size_t n, const char* usage) {
      if (w.size() != n) {
        problem = std::string("usage: ") + usage;
        return false;
      }
      return true;
    };
    auto number = [&](const std::string& word, double& out) {
      if (!ParseDouble(word, out)) {
        problem = "'" + word + "' is not a number";
        return false;
      }
      return true;
    };
    bool ok = true;
    if (verb == "store") {
      c->kind = Command::StoreSet;
      ok = count(5, "store set int|float|string KEY VALUE") && w[1] == "set" && IsStoreType(w[2]);
      // A wrong word count has already set problem; this covers a missing set or an unknown type
      // in a line of the right length.
      if (!ok && problem.empty()) problem = "usage: store set int|float|string KEY VALUE";
      if (ok && w[2] != "string") ok = number(w[4], c->value);
      // The number is parsed as a double, so 5.0 and 1e3 pass as ints while 5.5 does not.
      if (ok && w[2] == "int" && c->value != std::floor(c->value)) {
        problem = "'" + w[4] + "' is not a whole number";
        ok = false;
      }
      // Step casts the value to int, and converting a double outside the int range is undefined,
      // so it is stopped here: 2147483647 passes, 2147483648 does not.
      if (ok && w[2] == "int" && (c->value < INT_MIN || c->value > INT_MAX)) {
        problem = "'" + w[4] + "' does not fit an int";
        ok = false;
      }
      // A number can be finite as a double and still overflow a float, as 1e39 does.
      if (ok && w[2] == "float" && !std::isfinite(static_cast<float>(c->value))) {
        problem = "'" + w[4] + "' does not fit a float";
        ok = false;
      }
    } else if (verb == "expect") {
      c->kind = Command::Expect;
      size_t used = ParseCondition(w, 1, c->condition, problem);
      ok = used != 0;
      // The condition starts at word 1 and must end at the last word: expect active A has 3 words
      // and the condition uses 2, so 1 + 2 fits.
      if (ok && 1 + used != w.size()) {
        problem = "unexpected words after the condition";
        ok = false;
      }
    } else if (verb == "load") {
      c->kind = Command::Load;
      ok = count(2, "load SCENE|INDEX");
      double index = 0;
      // A word that is not a number passes as a scene name. Whether the name exists, or the index
      // lies within the build list, is checked when the command runs.
      if (ok && ParseDouble(w[1], index) && (index != std::floor(index) || index < 0 || index > INT_MAX)) {
        problem = "'" + w[1] + "' is not a build index";
        ok = false;
      }
    } else if (verb == "wait") {
      if (w.size() >= 2 && w[1] == "until") {
        c->kind = Command::WaitUntil;
        size_t used = ParseCondition(w, 2, c->condition, problem);
        ok = used != 0;
        if (ok) {
          // rest is the index of the word after the condition. In wait until active A timeout 90
          // the condition uses 2 words, so rest is 4 and the line must have 6.
          size_t rest = 2 + used;
          if (w.size() != rest + 2 || w[rest] != "timeout") {
            problem = "usage: wait until CONDITION timeout SECONDS";
            ok = false;
          } else {
            ok = number(w[rest + 1], c->seconds);
          }
        }
      } else {
        c->kind = Command::Wait;
        ok = count(2, "wait SECONDS | wait until CONDITION timeout SECONDS") && number(w[1], c->seconds);
      }
      // Applies to both forms of wait, and a limit of 0 turns it off. The default limit accepts
      // wait 3600 and refuses wait 3601.
      if (ok && waitLimit_ > 0 && c->seconds > waitLimit_) {
        problem = "a wait of more than " + std::to_string(static_cast<int>(waitLimit_)) +
                  " s needs --seconds to bound the run";
        ok = false;
      }
    } else if (verb == "tap") {
      c->kind = Command::Tap;
      ok = count(2, "tap PATH|ACTION");
    } else if (verb == "drag") {
      c->kind = Command::Drag;
      ok = count(3, "drag PATH VALUE") && number(w[2], c->value);
    } else if (verb == "type") {
      c->kind = Command::Type;
      ok = count(3, "type PATH TEXT");
    } else if (verb == "press" || verb == "release") {
      c->kind = verb == "press" ? Command::Press : Command::Release;
      ok = count(2, "press|release BUTTON");
    } else if (verb == "hold") {
      c->kind = Command::Hold;
      ok = count(4, "hold AXIS VALUE SECONDS") && number(w[2], c->value) && number(w[3], c->seconds);
    } else if (verb == "axis") {
      c->kind = Command::Axis;
      ok = count(3, "axis AXIS VALUE") && number(w[2], c->value);
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
      c->kind = verb == "key" ? Command::Key : verb == "keydown" ? Command::KeyDown : Command::KeyUp;
      const char* usage = verb == "key" ? "key NAME [SECONDS]" : "keydown|keyup NAME";
      // Only key takes a duration, and three words select that form; anything else must be exactly
      // two words or gets the usage message.
      ok = verb == "key" && w.size() == 3 ? number(w[2], c->seconds) : count(2, usage);
      c->timed = w.size() == 3;
      if (ok) {
        if (auto code = FindKey(w[1])) {
          c->key = *code;
        } else {
          problem = "unknown key '" + w[1] + "'";
          ok = false;
        }
      }
    } else if (verb == "pad") {
      const std::string name = w.size() >= 2 ? w[1] : std::string();
      if (OneOf(name, kPadAxes)) {
        c->kind = Command::PadAxis;
        // When the line has neither 3 nor 4 words, count sets the usage message, and the && then
        // keeps w[2] from being read past the end of a short line.
        ok = (w.size() == 3 || count(4, "pad AXIS VALUE [SECONDS]")) && number(w[2], c->value) &&
             (w.size() == 3 || number(w[3], c->seconds));
      } else if (OneOf(name, kPadButtons)) {
        c->kind = Command::PadButton;
        ok = w.size() == 2 || (count(3, "pad BUTTON [SECONDS]") && number(w[2], c->seconds));
      } else {
        problem = "unknown gamepad button or axis '" + name + "' (A B X Y Start Back LB RB LS RS DPadUp DPadDown "
                  "DPadLeft DPadRight; axes LX LY RX RY LT RT)";
        ok = false;
      }
      c->timed = (c->kind == Command::PadAxis && w.size() == 4) || (c->kind == Command::PadButton && w.size() == 3);
      // The prefix forms the virtual input name that Step feeds: pad LY moves the axis "Gamepad
      // LY".
      c->name = "Gamepad " + name;
    } else if (verb == "print") {
      c->kind = Command::Print;
      ok = w.size() >= 2;
      if (!ok) problem = "usage: print flag NAME [flag NAME...]";
    } else if (verb == "screenshot") {
      c->kind = Command::Screenshot;
      ok = count(2, "screenshot FILE");
    } else {
      problem = "unknown command '" + verb + "'";
      ok = false;
    }
    if (!ok) return fail(problem);
    // verb refers to w[0], so it must not be used after this move.
    c->args = std::move(w);
    commands_.push_back(std::move(c));
    if (end == text.size()) break;
  }
  return true;
}

// Instant commands run back to back within one call, all before the same frame. A command that
// returns Running without advancing next_ is entered again on the next call. Once a command has
// failed, later calls return Failed without running anything; after the last command they return
// Passed.
ScenarioScript::Status ScenarioScript::Step(platform::Engine& engine, ScriptHooks& hooks, float dt) {
  (void)engine;
  if (!failure_.empty()) return Status::Failed;
  auto fail = [&](const Command& c, const std::string& message) {
    failure_ = fileName_ + ":" + std::to_string(c.line) + ": " + message;
    return Status::Failed;
  };
  // A key or gamepad button tapped in the last step is let go: a tap lasts one frame.
  for (platform::KeyCode key : tappedKeys_) platform::Input::FeedKey(key, false);
  for (const std::string& button : tappedButtons_) platform::Input::ReleaseButton(button);
  // The release stands before the loop so that a tap made by the script's last command is also let
  // go, in the step that then returns Passed. The lists must be empty by then, because commands
  // below add the taps of the coming frame.
  tappedKeys_.clear();
  tappedButtons_.clear();

  while (next_ < commands_.size()) {
    Command& c = *commands_[next_];
    const auto& a = c.args;
    std::string error;
    switch (c.kind) {
      case Command::StoreSet: {
        platform::SaveStore& store = platform::SaveStore::Get();
        // Load has checked that the number fits its type, so these casts stay in range.
        if (a[2] == "int") store.SetInt(a[3], static_cast<int>(c.value));
        else if (a[2] == "float") store.SetFloat(a[3], static_cast<float>(c.value));
        else store.SetString(a[3], a[4]);
        break;
      }
      case Command::Expect: {
        std::string actual;
        if (!Evaluate(c.condition, hooks, actual))
          return fail(c, "expected " + c.condition.description + ", but found \"" + actual + "\"");
        break;
      }
      case Command::Load: {
        double index = 0;
        const auto& table = platform::SceneManager::BuildScenes();
        // A word that reads as a number is always an index: load 2 takes build index 2, even if a
        // scene is named 2.
        if (ParseDouble(a[1], index)) {
          if (index >= static_cast<double>(table.size()))
            return fail(c, "there is no scene with build index " + a[1]);
          platform::SceneManager::LoadScene(static_cast<int>(index));
        } else {
          if (!platform::Resources::Exists("scenes/" + a[1] + ".json"))
            return fail(c, "there is no scene '" + a[1] + "'");
          platform::SceneManager::LoadScene(a[1]);
        }
        // This returns before the increment at the end of the loop, so next_ moves on here;
        // otherwise each step would load the scene again.
        ++next_;
        return Status::Running;  // the load happens at the end of the coming frame
      }
      case Command::Wait: {
        // Each step adds the coming frame's dt until the sum reaches the target: wait 0.05 at 0.02
        // s a frame lets three frames pass, and the fourth step goes on. The 1e-9 absorbs rounding
        // in the sum, which could otherwise cost an extra frame.
        if (waited_ + 1e-9 < c.seconds) {
          waited_ += dt;
          return Status::Running;
        }
        waited_ = 0;
        break;
      }
      case Command::WaitUntil: {
        std::string actual;
        // The condition is tested before the clock, so one that comes true on the final step still
        // passes, and timeout 0 gives it exactly one try.
        if (!Evaluate(c.condition, hooks, actual)) {
          if (waited_ >= c.seconds) {
            waited_ = 0;
            return fail(c, "timed out after " + FormatNumber(c.seconds) + " s waiting for " + c.condition.description +
                               ", last found \"" + actual + "\"");
          }
          waited_ += dt;
          return Status::Running;
        }
        waited_ = 0;
        break;
      }
      case Command::Tap:
        if (!hooks.Tap(a[1], error)) return fail(c, error);
        break;
      case Command::Drag:
        if (!hooks.Drag(a[1], static_cast<float>(c.value), error)) return fail(c, error);
        break;
      case Command::Type:
        if (!hooks.Type(a[1], a[2], error)) return fail(c, error);
        break;
      case Command::Press:
        platform::Input::PressButton(a[1]);
        break;
      case Command::Release:
        platform::Input::ReleaseButton(a[1]);
        break;
      case Command::Hold: {
        // The axis is set again on each step while the time runs. The step that finds it used up
        // puts the axis back to 0 and goes straight on to the next command, so no frame passes in
        // between.
        if (waited_ + 1e-9 < c.seconds) {
          platform::Input::SetAxis(a[1], static_cast<float>(c.value));
          waited_ += dt;
          return Status::Running;
        }
        platform::Input::SetAxis(a[1], 0);
        waited_ = 0;
        break;
      }
      case Command::Axis:
        platform::Input::SetAxis(a[1], static_cast<float>(c.value));
        break;
      case Command::Key:
      case Command::PadButton: {
        const bool key = c.kind == Command::Key;
        auto press = [&](bool down) {
          if (key) platform::Input::FeedKey(c.key, down);
          else if (down) platform::Input::PressButton(c.name);
          else platform::Input::ReleaseButton(c.name);
        };
        // An untimed press is noted for release at the start of the next step. Returning Running
        // in between gives the game one frame with the input down.
        if (!c.timed) {
          press(true);
          if (key) tappedKeys_.push_back(c.key);
          else tappedButtons_.push_back(c.name);
          ++next_;
          return Status::Running;
        }
        // started limits the press to the first step, so holding a key for many frames sends one
        // key-down and, at the end, one key-up.
        if (!c.started) {
          press(true);
          c.started = true;
        }
        if (waited_ + 1e-9 < c.seconds) {
          waited_ += dt;
          return Status::Running;
        }
        press(false);
        c.started = false;
        waited_ = 0;
        break;
      }
      case Command::KeyDown:
      case Command::KeyUp:
        // No frame passes here, so keydown lines that follow each other take effect before the
        // same frame, which is how a script presses keys together.
        platform::Input::FeedKey(c.key, c.kind == Command::KeyDown);
        break;
      case Command::PadAxis:
        // Without a duration the axis keeps its value and the script goes on at once; with one it
        // works like hold and ends at 0.
        if (!c.timed) {
          platform::Input::SetAxis(c.name, static_cast<float>(c.value));
          break;
        }
        if (waited_ + 1e-9 < c.seconds) {
          platform::Input::SetAxis(c.name, static_cast<float>(c.value));
          waited_ += dt;
          return Status::Running;
        }
        platform::Input::SetAxis(c.name, 0);
        waited_ = 0;
        break;
      case Command::Print: {
        // The named flags on one line of the log, for people writing and tuning scripts.
        std::string line = fileName_ + ":" + std::to_string(c.line) + ":";
        for (size_t i = 1; i < a.size(); ++i) {
          // The word flag is skipped wherever it stands, so print flag a flag b and print flag a b
          // give the same line.
          if (a[i] == "flag") continue;
          std::string value;
          // An unknown flag is shown as ? and does not fail the script, unlike in a condition.
          line += " " + a[i] + "=" + (ScriptFlags::Read(a[i], value) ? value : std::string("?"));
        }
        platform::Log::Info(line);
        break;
      }
      case Command::Screenshot:
        if (!hooks.Screenshot(a[1], error)) return fail(c, error);
        break;
    }
    // Reached by commands that are finished within this step; those that need a frame have
    // returned above.
    ++next_;
  }
  return Status::Passed;
}

}  // namespace contrail
