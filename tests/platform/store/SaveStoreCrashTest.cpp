#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

using platform::LogCapture;
using platform::SaveStore;
using store_test::RawDb;
using store_test::TempDir;

constexpr int kPadKeys = 8;

float FrameFloat(int frame) { return static_cast<float>(frame % 4096) + 0.25f; }

std::string FrameText(int frame) { return "frame " + std::to_string(frame) + std::string(120, '.'); }

// The child: a game that writes a frame's worth of keys, commits, and tells the parent which
// frame is now committed, until it is killed.
[[noreturn]] void RunWriter(const std::string& path, int report) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  SaveStore store;
  if (!store.OpenFile(path)) _exit(2);
  int frame = store.GetInt("counter");
  for (;;) {
    ++frame;
    store.SetInt("counter", frame);
    store.SetFloat("frameFloat", FrameFloat(frame));
    for (int i = 0; i < kPadKeys; ++i) store.SetString(SaveStore::Key("pad", i), FrameText(frame));
    store.SetInt("frameInt", frame);
    store.Commit();
    if (write(report, &frame, sizeof frame) != sizeof frame) _exit(3);
  }
}

// The last frame number the child reported, or -1 if it reported none.
int LastReported(int fd) {
  int last = -1;
  int value = 0;
  while (read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) last = value;
  return last;
}

// A writer killed with SIGKILL at random moments (while opening, in the middle of a commit or
// of a checkpoint) never damages the file and loses at most the frame it was committing.
TEST(SaveStoreCrash, AKilledWriterLosesAtMostItsLastFrame) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 30000);

  constexpr int kRounds = 80;
  int stored = 0;
  int roundsWithFrames = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      RunWriter(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Every other round waits for the writer's first frame before the random delay, so on a
    // busy machine half the kills still land while frames are being written; the other rounds
    // may also catch it while it opens the file.
    int first = -1;
    if (round % 2 == 0 && read(pipeEnds[0], &first, sizeof first) != static_cast<ssize_t>(sizeof first)) first = -1;
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself, status " << status;
    int reported = LastReported(pipeEnds[0]);
    if (reported < 0) reported = first;
    close(pipeEnds[0]);

    {
      RawDb raw(path);
      EXPECT_EQ(raw.Column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    }
    LogCapture log;
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    EXPECT_EQ(log.Text(), "");
    const int counter = store.GetInt("counter");
    // The child reports after each commit, so at most one committed frame can be unreported.
    const int lowest = reported >= 0 ? reported : stored;
    EXPECT_GE(counter, lowest);
    EXPECT_LE(counter, lowest + 1);
    if (reported >= 0) ++roundsWithFrames;
    // One frame is one transaction: every key holds the same frame.
    if (counter > 0) {
      EXPECT_EQ(store.GetInt("frameInt"), counter);
      EXPECT_EQ(store.GetFloat("frameFloat"), FrameFloat(counter));
      for (int i = 0; i < kPadKeys; ++i) EXPECT_EQ(store.GetString(SaveStore::Key("pad", i)), FrameText(counter)) << i;
    } else {
      EXPECT_FALSE(store.HasKey("frameInt"));
    }
    stored = counter;
    store.Close();
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_TRUE(dir.SetAside().empty());
  // Most kills must land while frames are being written, or the test shows nothing.
  EXPECT_GE(roundsWithFrames, kRounds / 2);
}

}  // namespace
