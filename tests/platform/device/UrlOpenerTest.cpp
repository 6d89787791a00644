/*
 * Checks which addresses UrlOpener passes on to the system and what it logs when it refuses or
 * fails. The fixture swaps the backend for one that records the addresses, so no browser starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"

namespace {

using platform::UrlOpener;

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The backend is static and this one captures the fixture, so TearDown must put the previous
    // one back before the fixture is gone.
    previous_ = UrlOpener::SetBackend([this](const char* url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override { UrlOpener::SetBackend(previous_); }
  std::vector<std::string> opened_;
  UrlOpener::Backend previous_;
};

TEST_F(UrlOpenerTest, RefusesAnythingButWebPagesWithoutCallingTheSystem) {
  platform::LogCapture log;
  // Besides other schemes, this covers web addresses with an empty host, missing slashes, or a
  // space or line break in them.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "JavaScript://%0Aalert(1)", "", "ftp://host/x",
                          "intent://scan/#Intent;end", "/usr/bin/xterm", "https://", "http:///etc/passwd",
                          "https://example.com/a b", "https://example.com/\n--version", "https:example.com",
                          " https://example.com"}) {
    EXPECT_FALSE(UrlOpener::Open(url)) << url;
  }
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(log.Contains("refused to open 'file:///etc/passwd'")) << log.Text();
}

TEST_F(UrlOpenerTest, OpensHttpAndHttpsPagesAsGiven) {
  EXPECT_TRUE(UrlOpener::Open("https://example.com/privacy?lang=zh"));
  // The scheme matches in capitals too, and the text is passed on unchanged.
  EXPECT_TRUE(UrlOpener::Open("HTTP://Example.com"));
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.com/privacy?lang=zh", "HTTP://Example.com"}));
}

TEST_F(UrlOpenerTest, AFailureOfTheSystemIsReported) {
  // Replaces the recording backend; TearDown still restores the one saved first.
  UrlOpener::SetBackend([](const char*) { return false; });
  platform::LogCapture log;
  EXPECT_FALSE(UrlOpener::Open("https://example.com"));
  EXPECT_TRUE(log.Contains("could not open 'https://example.com'")) << log.Text();
}

}  // namespace
