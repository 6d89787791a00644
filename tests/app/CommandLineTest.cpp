/*
 * Checks the command-line parser from outside: arguments go in as a program would receive them,
 * and the parsed fields or the exact error text are compared. All tests go through the Parse
 * helper, which builds argc and argv. One test covers accepted options, one walks a table of
 * rejected ones, and the last needs a real empty folder on disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"

using contrail::CommandLine;

namespace {

// Takes the arguments by value because argv needs writable char pointers; they point into these
// copies, which live until the call returns.
bool Parse(std::vector<std::string> args, CommandLine& out, std::string& error) {
  std::vector<char*> argv;
  static std::string program = "contrail";
  // The program name fills argv[0], so a single option is passed with an argc of 2.
  argv.push_back(program.data());
  for (auto& a : args) argv.push_back(a.data());
  return out.Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLine, ReadsTheHeadlessOptions) {
  CommandLine c;
  std::string error;
  // ASSERT rather than EXPECT: if parsing fails, the test ends here with the parser's message and
  // does not go on to dereference c.frames.
  ASSERT_TRUE(Parse({"--headless", "--scene", "2", "--frames", "120", "--dt", "0.02", "--seed", "7", "--store",
                     "/tmp/x.db"},
                    c, error))
      << error;
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.scene, "2");
  EXPECT_EQ(*c.frames, 120);
  EXPECT_DOUBLE_EQ(c.dt, 0.02);
  EXPECT_EQ(c.seed, 7u);
  EXPECT_EQ(c.store, "/tmp/x.db");
  EXPECT_FALSE(c.memoryStore);
  // Parses into the same object a second time; only the safe area is checked after this.
  ASSERT_TRUE(Parse({"--safe-area", "88,0,12,24"}, c, error)) << error;
  // Copies the four array elements into a vector so that they are compared together, in the order
  // left, top, right, bottom: 88 on the left, 0 at the top, 12 on the right, 24 at the bottom.
  EXPECT_EQ(std::vector<int>(c.safeArea, c.safeArea + 4), (std::vector<int>{88, 0, 12, 24}));
}

struct Bad {
  std::vector<std::string> args;
  std::string message;
};

TEST(CommandLine, RejectsUnknownAndMalformedOptionsWithAClearMessage) {
  // Each row is one command line with its full expected message. Several sit just outside a range:
  // levels 0 and 41 around 1 to 40, craft 12 after 0 to 11. A following option such as --headless
  // is refused as a value, whereas -3 is taken as the value of --frames and then fails as a
  // number.
  const std::vector<Bad> cases = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--headless", "--frames"}, "option --frames needs a value"},
      {{"--headless", "--frames", "ten"}, "--frames expects a whole number >= 0, got 'ten'"},
      {{"--headless", "--frames", "-3"}, "--frames expects a whole number >= 0, got '-3'"},
      {{"--headless", "--seconds", "nan"}, "--seconds expects a number >= 0, got 'nan'"},
      {{"--headless", "--dt", "0"}, "--dt expects a number of seconds from 0.0001 to 1, got '0'"},
      {{"--headless", "--dt", "1e-7"}, "--dt expects a number of seconds from 0.0001 to 1, got '1e-7'"},
      {{"--headless", "--dt", "inf"}, "--dt expects a number of seconds from 0.0001 to 1, got 'inf'"},
      {{"--store", "--headless"}, "option --store needs a value, got the option '--headless'"},
      {{"--headless", "--script", "--report"}, "option --script needs a value, got the option '--report'"},
      {{"--headless", "--content", "/no/such/folder"}, "--content: there is no folder '/no/such/folder'"},
      {{"--headless", "--seed", "1.5"}, "--seed expects a whole number >= 0, got '1.5'"},
      {{"--headless", "--scene", ""}, "--scene needs a scene name or build index"},
      {{"--headless", "--level", "41"}, "--level expects a whole number from 1 to 40, got '41'"},
      {{"--headless", "--level", "0"}, "--level expects a whole number from 1 to 40, got '0'"},
      {{"--headless", "--craft", "3"}, "--craft goes with --level"},
      {{"--headless", "--level", "2", "--craft", "12"}, "--craft expects a whole number from 0 to 11, got '12'"},
      {{"--headless", "--level", "2", "--scene", "SceneMenu"}, "--level opens the gameplay scene; leave out --scene"},
      {{"--export-save", "a.json", "--import-save", "b.json"}, "--export-save runs alone (with --store); leave out --import-save"},
      {{"--import-save", "b.json", "--level", "2"}, "--import-save runs alone (with --store); leave out --level"},
      {{"--export-save", ""}, "--export-save needs a file path"},
      {{"--headless", "--replay", "41"}, "--replay expects a level from 1 to 40, got '41'"},
      {{"--replay", "3"}, "--replay flies the stored run as it was; leave out a window (add --headless)"},
      {{"--headless", "--replay", "3", "--autopilot"}, "--replay flies the stored run as it was; leave out --autopilot"},
      {{"--headless", "--replay", "3", "--level", "3"}, "--replay flies the stored run as it was; leave out --level"},
      {{"--headless", "--replay", "3", "--dt", "0.02"}, "--replay flies the stored run as it was; leave out --dt"},
      {{"--safe-area", "80,0,0"}, "--safe-area expects four whole numbers of pixels from 0 to 4096, left,top,right,bottom, got '80,0,0'"},
      {{"--safe-area", "80,0,0,0,0"}, "--safe-area expects four whole numbers of pixels from 0 to 4096, left,top,right,bottom, got '80,0,0,0,0'"},
      {{"--safe-area", "80,-1,0,0"}, "--safe-area expects four whole numbers of pixels from 0 to 4096, left,top,right,bottom, got '80,-1,0,0'"},
      {{"--safe-area", "80,,0,0"}, "--safe-area expects four whole numbers of pixels from 0 to 4096, left,top,right,bottom, got '80,,0,0'"},
  };
  for (const Bad& b : cases) {
    // A new object for each row, so options set by one case cannot conflict with those of the
    // next.
    CommandLine c;
    std::string error;
    // EXPECT lets the remaining rows run after a failure, and the streamed message tells which row
    // it was.
    EXPECT_FALSE(Parse(b.args, c, error)) << b.message;
    EXPECT_EQ(error, b.message);
  }
}

TEST(CommandLine, AnEmptyContentFolderIsNamed) {
  // The process id in the name keeps test processes running at the same time from sharing the
  // folder.
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("contrail-empty-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  CommandLine c;
  std::string error;
  EXPECT_FALSE(Parse({"--headless", "--content", empty.string()}, c, error));
  // An existing but empty folder has its own message, different from the one for a missing folder
  // in the table above.
  EXPECT_EQ(error, "--content: the folder '" + empty.string() + "' is empty");
  // Reached even when a check above fails, because EXPECT does not leave the test.
  std::filesystem::remove_all(empty);
}

}  // namespace
