#include <gtest/gtest.h>

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostModule.h"
#include "platform/host/HouseAdvert.h"
#include "platform/host/NoHost.h"

using namespace platform;
using State = RewardedVideoOverlay::State;
using Outcome = RewardedVideoOverlay::Outcome;

namespace {

class RewardCounter : public Component {
  COMPONENT(RewardCounter)
 public:
  int rewards = 0;
  void RewardSuccess() { ++rewards; }
};
// The host's message finds the method by this registered string, so it must match the name the
// host sends.
REGISTER_COMPONENT(RewardCounter) { t.Method("RewardSuccess", &RewardCounter::RewardSuccess); }

TEST(RewardedVideoOverlay, PaysOnlyWhenWatchedToTheEnd) {
  RewardedVideoOverlay video;
  EXPECT_FALSE(video.visible());
  video.Open(2);
  EXPECT_FALSE(video.Advance(1.5f));
  EXPECT_FLOAT_EQ(video.progress(), 0.75f);
  // Advance returns true only on the step that crosses the end. Here 1.5 + 1.0 = 2.5 s overshoots
  // the 2 s length, and progress stays capped at 1.
  EXPECT_TRUE(video.Advance(1.0f));
  EXPECT_EQ(video.state(), State::Finished);
  EXPECT_EQ(video.outcome(), Outcome::WatchedToEnd);
  EXPECT_FLOAT_EQ(video.progress(), 1.0f);
  EXPECT_FALSE(video.Advance(1.0f)) << "the end pays once";
  video.Close();
  EXPECT_FALSE(video.visible());
  EXPECT_EQ(video.outcome(), Outcome::WatchedToEnd);

  video.Open(2);
  video.Advance(1.9f);
  video.Close();
  EXPECT_EQ(video.outcome(), Outcome::Closed);
  EXPECT_FALSE(video.Advance(5)) << "a closed video never pays";

  video.Open(2);
  video.Advance(1.5f);
  video.Open(2);  // a new request starts the video over
  // Had the second Open kept the old time, this would stand at 3 s of 2 and pay.
  EXPECT_FALSE(video.Advance(1.5f));
  EXPECT_TRUE(video.Advance(0.5f));
}

class DesktopHostFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddModule(&module);
    auto owned = std::make_unique<DesktopHost>("oppo");
    // Keep the raw pointer before ownership moves into Install; it is valid only until TearDown
    // puts the previous host back.
    host = owned.get();
    host->videoSeconds = 1;
    previous = Host::Install(std::move(owned));
    receiverObject = engine.activeScene().CreateObject("RewardNode");
    counter = receiverObject->AddComponent<RewardCounter>();
    Host::SetReceiver(receiverObject);
  }
  void TearDown() override {
    Host::SetReceiver(nullptr);
    Host::Install(std::move(previous));
    // Members are destroyed in reverse order, module before engine, so the engine must let go of
    // the module here.
    engine.RemoveModule(&module);
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count instead of truncating, so 1.2 s gives 12 frames
    // of 0.1 s even if the float product lands just under 12.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.RunFrame(0.1f);
  }

  Engine engine;
  HostModule module;
  DesktopHost* host = nullptr;
  std::unique_ptr<Host> previous;
  GameObject* receiverObject = nullptr;
  RewardCounter* counter = nullptr;
};

TEST_F(DesktopHostFrames, AWatchedVideoPaysOnceAndAClosedOneNever) {
  host->Call("openVideo");
  Run(0.5f);
  EXPECT_EQ(counter->rewards, 0);
  EXPECT_EQ(host->overlay().state(), State::Playing);
  Run(1.0f);
  EXPECT_EQ(counter->rewards, 1);
  host->overlay().Close();
  Run(2.0f);
  EXPECT_EQ(counter->rewards, 1);

  host->Call("openVideo");
  Run(0.5f);
  host->overlay().Close();
  Run(2.0f);
  EXPECT_EQ(counter->rewards, 1);
  EXPECT_EQ(host->overlay().outcome(), Outcome::Closed);
}

TEST_F(DesktopHostFrames, TheVideoRunsOnRealTimeWhileTheGameIsPaused) {
  engine.SetTimeScale(0);
  host->Call("openVideo");
  Run(1.2f);
  EXPECT_EQ(counter->rewards, 1);
}

TEST_F(DesktopHostFrames, AMessageWithoutAReceiverIsDroppedWithAWarning) {
  host->Call("openVideo");
  // The receiver goes while the video is still playing, so the reward comes due with nobody to
  // take it. It must be discarded, not queued for a later receiver.
  Destroy(receiverObject);
  LogCapture log;
  Run(1.2f);
  EXPECT_TRUE(log.Contains("RewardSuccess")) << log.Text();
  EXPECT_FALSE(host->hasPendingMessages());
}

TEST_F(DesktopHostFrames, AnswersWithItsConfiguredValues) {
  EXPECT_TRUE(host->available());
  EXPECT_EQ(host->CallString("getChannel"), "oppo");
  EXPECT_EQ(host->CallInt("getAge"), 18);
  EXPECT_TRUE(host->CallBool("getReward"));
  host->Call("changeState", 8);
  EXPECT_EQ(host->lastState(), 8);
}

TEST(HostChoice, TheNoneHostIsTheDefaultAndTheCommandLineChoosesAnother) {
  EXPECT_EQ(Host::Current().name(), "none");
  EXPECT_FALSE(Host::Current().available());
  EXPECT_EQ(Host::Current().CallString("getChannel"), "");

  struct Case {
    const char* option;
    const char* name;  // null: refused
    const char* channel;
  };
  // Text after the colon becomes the channel, and plain "desktop" uses its own name. An empty
  // channel or an unknown host yields null and an error quoting the option.
  for (const Case& c : {Case{"none", "none", ""}, Case{"desktop", "desktop", "desktop"},
                        Case{"desktop:vivo", "desktop", "vivo"}, Case{"desktop:", nullptr, ""},
                        Case{"android", nullptr, ""}}) {
    std::string error;
    std::unique_ptr<Host> h = Host::Create(c.option, error);
    if (!c.name) {
      EXPECT_EQ(h, nullptr) << c.option;
      EXPECT_NE(error.find(c.option), std::string::npos) << error;
      continue;
    }
    ASSERT_NE(h, nullptr) << c.option << ": " << error;
    EXPECT_EQ(h->name(), c.name);
    EXPECT_EQ(h->CallString("getChannel"), c.channel);
  }
}

}  // namespace

TEST(HouseAdvert, SkippableAfterItsDelayGoneByItselfAndOneAtATime) {
  HouseAdvert advert;
  advert.skipAfter = 2;
  advert.length = 8;
  advert.minimumGap = 30;
  EXPECT_TRUE(advert.Request("adss_pause"));
  EXPECT_TRUE(advert.showing());
  EXPECT_EQ(advert.placement(), "adss_pause");
  EXPECT_FALSE(advert.Request("adss_clear")) << "a second placement while one is up is dropped";
  advert.Advance(1.5f);
  EXPECT_FALSE(advert.canSkip());
  EXPECT_FLOAT_EQ(advert.secondsToSkip(), 0.5f);
  EXPECT_FALSE(advert.Skip()) << "too early";
  EXPECT_TRUE(advert.showing());
  // 1.5 + 0.5 reaches the delay exactly, which is already enough to skip.
  advert.Advance(0.5f);
  EXPECT_TRUE(advert.Skip());
  EXPECT_FALSE(advert.showing());
  EXPECT_EQ(advert.shownCount(), 1);

  EXPECT_FALSE(advert.Request("adss_gameover")) << "too soon after the last one";
  // Time keeps counting towards the gap while nothing is shown. Refused requests don't add to
  // shownCount, which ends at 2 after four requests.
  advert.Advance(30);
  EXPECT_TRUE(advert.Request("adss_gameover"));
  advert.Advance(7.9f);
  EXPECT_TRUE(advert.showing());
  advert.Advance(0.2f);
  EXPECT_FALSE(advert.showing()) << "a house advert is short";
  EXPECT_EQ(advert.shownCount(), 2);
}
