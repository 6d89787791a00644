/*
 * Turns the argument list into the fields of CommandLine, or into one error text saying why it
 * cannot. Parse goes through the arguments once, storing each value as soon as it has passed its
 * own checks, and a repeated option overwrites the earlier one. Only after the loop does it look
 * at combinations, so the order in which options are given does not matter to those rules. The
 * first problem found ends the parse with false, and the fields set before it keep their new
 * values, so the object should be used only after true.
 */
#include "app/CommandLine.h"

#include <filesystem>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/host/Host.h"

namespace contrail {
namespace {

// Succeeds only when the whole text is one number that fits T: from_chars stops at the first
// character it cannot use, so for "12x" ptr stops short of end and the text is refused. Empty
// text, a leading space or plus sign and an out-of-range number fail too. For a double it also
// accepts "inf" and "nan", which callers must rule out themselves.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// The ranges and defaults in this text are written out by hand. A change to a limit in Parse, such
// as 1..40 for levels, or to a default in the class has to be repeated here. The text ends with
// its own newline, so callers need not add one.
std::string CommandLine::Usage() {
  return "usage: contrail [options]\n"
         "  --headless            run without window or sound device\n"
         "  --scene NAME|INDEX    scene to start in (default: the start-up scene)\n"
         "  --frames N            stop after N frames\n"
         "  --seconds S           headless: stop after S seconds of simulated time\n"
         "  --dt S                frame delta in seconds (headless default 1/60; windowed: a fixed\n"
         "                        delta instead of the real clock, for recorded runs)\n"
         "  --seed N              random seed (default 1)\n"
         "  --store PATH          save-store file (default $XDG_DATA_HOME/contrail/save.db);\n"
         "                        ':memory:' keeps nothing\n"
         "  --content DIR         content folder (default: found next to the program)\n"
         "  --quiet               only warnings and errors on stderr\n"
         "  --level N             open the gameplay scene directly on level N (1..40)\n"
         "  --craft K             with --level: fly craft K (0..11)\n"
         "  --autopilot           fly the level with the player's controls (also a demo);\n"
         "                        with --headless and --level, a finished run better than the\n"
         "                        level's stored replay becomes its replay\n"
         "  --replay N            headless: fly level N's stored replay again (progress untouched)\n"
         "  --script FILE         run a scenario script; exit 1 when an expectation fails\n"
         "  --report              print one line of JSON about the run at exit\n"
         "  --host none|desktop[:CHANNEL]\n"
         "                        rewarded videos: 'none' pays at once (default), 'desktop'\n"
         "                        shows a video overlay that pays only when watched to the end,\n"
         "                        and our own short, skippable adverts where the game places them\n"
         "  --screenshot PATH     windowed: write the last frame drawn as a PNG file\n"
         "  --fullscreen          windowed: fill the screen\n"
         "  --width W, --height H windowed: window size in pixels (default 1280 x 720)\n"
         "  --safe-area L,T,R,B   keep controls this many pixels from the left, top, right and\n"
         "                        bottom edges, as a notched phone does\n"
         "  --export-save FILE    write all progress and settings to FILE (JSON) and exit\n"
         "  --import-save FILE    replace progress and settings with those of FILE and exit;\n"
         "                        the store replaced is kept as <store>.before-import-<time>\n"
         "  --help                this text\n";
}

bool CommandLine::Parse(int argc, char** argv, std::string& error) {
  // Starts at 1 because argv[0] is the program's name. The value helper below also moves i, so an
  // option's value is not read again as an option.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Fetches the argument after the current option, or sets error and returns false, on which the
    // caller returns at once. An empty argument passes as a value, so options that cannot use one
    // test for it. A single dash passes too: "--frames -5" gets through here and is refused by the
    // range check.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = "option " + std::string(arg) + " needs a value";
        return false;
      }
      // The next option is never a value: "--store --headless" must not name a file "--headless".
      if (std::string_view(argv[i + 1]).rfind("--", 0) == 0) {
        error = "option " + std::string(arg) + " needs a value, got the option '" + argv[i + 1] + "'";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    // Help does not end the parse: "--help --bogus" still fails on the second option.
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--scene") {
      if (!value(v)) return false;
      // An empty scene means "not given" in this class, so without this test an empty value would
      // quietly open the start-up scene.
      if (v.empty()) {
        error = "--scene needs a scene name or build index";
        return false;
      }
      scene = v;
    } else if (arg == "--frames") {
      long long n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 0) {
        error = "--frames expects a whole number >= 0, got '" + std::string(v) + "'";
        return false;
      }
      // The field is an optional, so "--frames 0" is kept apart from no --frames at all. The
      // checks after the loop ask whether a value was given, not whether it is zero.
      frames = n;
    } else if (arg == "--seconds") {
      double s = 0;
      if (!value(v)) return false;
      // The isfinite test is needed because every comparison with NaN is false: "nan" would pass s
      // < 0 unnoticed.
      if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
        error = "--seconds expects a number >= 0, got '" + std::string(v) + "'";
        return false;
      }
      seconds = s;
    } else if (arg == "--dt") {
      double s = 0;
      if (!value(v)) return false;
      // Below 0.1 ms a run of any length takes forever.
      if (!ParseNumber(v, s) || !std::isfinite(s) || s < kMinimumDt || s > 1) {
        error = "--dt expects a number of seconds from 0.0001 to 1, got '" + std::string(v) + "'";
        return false;
      }
      dt = s;
      // Set even when the value equals the default, since windowed runs and the --replay check
      // depend on whether --dt was given.
      fixedDt = true;
    } else if (arg == "--seed") {
      uint64_t n = 0;
      if (!value(v)) return false;
      // No range test is needed: for an unsigned type from_chars takes no minus sign, so "-1"
      // fails here, as does a number above 64 bits.
      if (!ParseNumber(v, n)) {
        error = "--seed expects a whole number >= 0, got '" + std::string(v) + "'";
        return false;
      }
      seed = n;
    } else if (arg == "--store") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--store needs a file path";
        return false;
      }
      // Assigned either way rather than only set to true, so a later --store with a real path
      // cancels an earlier ":memory:".
      memoryStore = v == ":memory:";
      store = v;
    } else if (arg == "--level" || arg == "--craft") {
      int n = 0;
      if (!value(v)) return false;
      // Both options share this branch; only the limits differ, as levels count from 1 and craft
      // from 0.
      bool isLevel = arg == "--level";
      int max = isLevel ? 40 : 11;
      if (!ParseNumber(v, n) || n < (isLevel ? 1 : 0) || n > max) {
        error = std::string(arg) + " expects a whole number from " + (isLevel ? "1" : "0") + " to " +
                std::to_string(max) + ", got '" + std::string(v) + "'";
        return false;
      }
      (isLevel ? level : craft) = n;
    } else if (arg == "--host") {
      if (!value(v)) return false;
      std::string hostError;
      // Creating the host here serves as the check of its name; the result is dropped and only the
      // text is kept.
      if (!platform::Host::Create(v, hostError)) {
        error = "--host: " + hostError;
        return false;
      }
      host = v;
    } else if (arg == "--replay") {
      int n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 1 || n > 40) {
        error = "--replay expects a level from 1 to 40, got '" + std::string(v) + "'";
        return false;
      }
      replay = n;
    } else if (arg == "--autopilot") {
      autopilot = true;
    } else if (arg == "--report") {
      report = true;
    } else if (arg == "--script") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--script needs a file";
        return false;
      }
      script = v;
    } else if (arg == "--screenshot") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--screenshot needs a file path";
        return false;
      }
      screenshot = v;
    } else if (arg == "--export-save" || arg == "--import-save") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = std::string(arg) + " needs a file path";
        return false;
      }
      (arg == "--export-save" ? exportSave : importSave) = v;
    } else if (arg == "--fullscreen") {
      fullscreen = true;
    } else if (arg == "--width" || arg == "--height") {
      int n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 64 || n > 16384) {
        error = std::string(arg) + " expects a whole number of pixels from 64 to 16384, got '" + std::string(v) + "'";
        return false;
      }
      (arg == "--width" ? width : height) = n;
    } else if (arg == "--safe-area") {
      if (!value(v)) return false;
      int insets[4] = {0, 0, 0, 0};
      int count = 0;
      bool ok = true;
      // Takes one comma-separated part per pass. For "0,44,0,34" the fourth part has no comma
      // after it, so the loop ends with count at 4. An empty part, as in "1,,3,4", fails to parse
      // and stops the loop.
      for (std::string_view rest = v; ok;) {
        const size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        // The count test must come first, as it keeps a fifth part from being written past the end
        // of insets.
        ok = count < 4 && ParseNumber(part, insets[count]) && insets[count] >= 0 && insets[count] <= 4096;
        ++count;
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
      }
      // Three good parts leave ok true with count at 3, so the count has to be checked as well.
      if (!ok || count != 4) {
        error = "--safe-area expects four whole numbers of pixels from 0 to 4096, left,top,right,bottom, got '" +
                std::string(v) + "'";
        return false;
      }
      // Copied only once all four are known to be good, so a refused list leaves safeArea as it
      // was.
      std::copy(insets, insets + 4, safeArea);
    } else if (arg == "--content") {
      if (!value(v)) return false;
      // Passing an error_code selects the overloads that report failure through it instead of
      // throwing.
      std::error_code ignored;
      if (!std::filesystem::is_directory(std::string(v), ignored)) {
        error = "--content: there is no folder '" + std::string(v) + "'";
        return false;
      }
      if (std::filesystem::is_empty(std::string(v), ignored)) {
        error = "--content: the folder '" + std::string(v) + "' is empty";
        return false;
      }
      content = v;
    } else {
      error = "unknown option '" + std::string(arg) + "'";
      return false;
    }
  }
  if (!exportSave.empty() || !importSave.empty()) {
    // A transfer touches only the store and starts no game.
    const char* both = !exportSave.empty() && !importSave.empty() ? "--import-save" : nullptr;
    // The first match in the chain is the one named: "--export-save f --report --level 3"
    // complains about --level, whatever the order typed.
    const char* other = both                  ? both
                        : !scene.empty()      ? "--scene"
                        : level               ? "--level"
                        : !script.empty()     ? "--script"
                        : autopilot           ? "--autopilot"
                        : frames              ? "--frames"
                        : seconds             ? "--seconds"
                        : report              ? "--report"
                        : !screenshot.empty() ? "--screenshot"
                                              : nullptr;
    if (other) {
      error = std::string(exportSave.empty() ? "--import-save" : "--export-save") + " runs alone (with --store); leave out " +
              other;
      return false;
    }
  }
  // Tests presence, so craft 0 counts as given, and "--craft 3 --level 5" is as good as the
  // reverse.
  if (craft && !level) {
    error = "--craft goes with --level";
    return false;
  }
  if (level && !scene.empty()) {
    error = "--level opens the gameplay scene; leave out --scene";
    return false;
  }
  // The window test comes first, so a replay without --headless is told about that before any
  // other clash.
  if (replay) {
    // The replay says which level, craft, seed and frame step it was flown with.
    const char* other = !headless        ? "a window (add --headless)"
                        : level          ? "--level"
                        : !scene.empty() ? "--scene"
                        : autopilot      ? "--autopilot"
                        : !script.empty() ? "--script"
                        : fixedDt        ? "--dt"
                                         : nullptr;
    if (other) {
      error = std::string("--replay flies the stored run as it was; leave out ") + other;
      return false;
    }
  }
  if (!headless && seconds) {
    error = "--seconds is for --headless runs; a window runs in real time (use --frames)";
    return false;
  }
  if (headless && (!screenshot.empty() || fullscreen)) {
    // When both were given, --screenshot is the one named.
    error = std::string(screenshot.empty() ? "--fullscreen" : "--screenshot") + " needs a window; leave out --headless";
    return false;
  }
  return true;
}

}  // namespace contrail
