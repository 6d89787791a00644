/*
 * Loads small JSON scenes into an Engine and drives the Constant component through its static
 * instance, first without a host and then with a DesktopHost. Without one, openVideo runs its
 * reward callback at once; with one, the callback waits until enough frames have run for the video
 * to end. Calling RewardSuccess on the RewardNode runs the latest callback directly, with no video
 * needed.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/host/DesktopHost.h"
#include "services/Constant.h"
#include "services/RewardNode.h"

using namespace platform;
using services::Constant;

namespace {

constexpr const char* kBridgeScene = R"({"objects": [
  {"name": "Bridge", "components": [{"type": "Constant"}]},
  {"name": "RewardNode", "components": [{"type": "RewardNode"}]}
]})";

class HostBridge : public ::testing::Test {
 protected:
  void Load(const char* scene = kBridgeScene) {
    ASSERT_TRUE(engine.scenes().LoadNowFromText(scene, "bridge.json"));
    engine.RunFrame(0.1f);
    ASSERT_TRUE(Constant::instance);
  }
  void Run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest count of 0.1 s frames, so 0.7 gives 7 even
    // if the product falls just short.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.RunFrame(0.1f);
  }
  Engine engine;
};

TEST_F(HostBridge, TestModePaysAtOnceAndNamesNoChannel) {
  Load();
  Constant& bridge = *Constant::instance;
  EXPECT_TRUE(bridge.isTest);
  int paid = 0;
  LogCapture log;
  bridge.openVideo([&] { ++paid; });
  EXPECT_EQ(paid, 1) << "the reward is granted before openVideo returns";
  EXPECT_TRUE(log.Contains("openVideo"));
  EXPECT_EQ(bridge.getChannel(), "none");
  EXPECT_EQ(bridge.getAge(), 18);
  EXPECT_EQ(bridge.getStatus(), 0);
  EXPECT_FALSE(bridge.getReward());
  bridge.wuchu();
  EXPECT_FALSE(log.Contains("wuchu")) << "test mode does not even log it";

  // The host's success runs the last callback again; it is not used up.
  GameObject::Find("RewardNode")->GetComponent<services::RewardNode>()->RewardSuccess();
  EXPECT_EQ(paid, 2);
}

TEST_F(HostBridge, WithoutAHostTheCachedAnswersStand) {
  // The scene text sets the component's fields, so this bridge leaves test mode with no host to
  // ask: the channel is the field's own "vivo", and the age is 8 instead of test mode's 18.
  Load(R"({"objects": [{"name": "Bridge", "components": [{"type": "Constant", "isTest": false, "sChannel": "vivo"}]}]})");
  Constant& bridge = *Constant::instance;
  int paid = 0;
  bridge.openVideo([&] { ++paid; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(bridge.getChannel(), "vivo");
  EXPECT_EQ(bridge.getAge(), 8);
  EXPECT_TRUE(bridge.getAdProj());
}

TEST_F(HostBridge, TheFirstLiveBridgeIsTheInstanceUntilItIsGone) {
  Load(R"({"objects": [{"name": "A", "components": [{"type": "Constant"}]},
                      {"name": "B", "components": [{"type": "Constant"}]}]})");
  EXPECT_EQ(Constant::instance.get(), GameObject::Find("A")->GetComponent<Constant>());
  // Loading this scene removes A and B, which frees the instance for C.
  Load(R"({"objects": [{"name": "C", "components": [{"type": "Constant"}]}]})");
  EXPECT_EQ(Constant::instance.get(), GameObject::Find("C")->GetComponent<Constant>());
}

class DesktopBridge : public HostBridge {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<DesktopHost>("oppo");
    // Install takes ownership, so this plain pointer is good only while the host stays installed.
    host = owned.get();
    host->videoSeconds = 1;
    // The host goes in before the scene loads. The one it replaces is kept and put back in
    // TearDown, so later tests do not inherit this one.
    previous = Host::Install(std::move(owned));
    Load();
  }
  void TearDown() override { Host::Install(std::move(previous)); }
  DesktopHost* host = nullptr;
  std::unique_ptr<Host> previous;
};

TEST_F(DesktopBridge, OnlyTheLastRequestIsPaidAndOnlyForAVideoWatchedToTheEnd) {
  Constant& bridge = *Constant::instance;
  EXPECT_FALSE(bridge.isTest) << "a real host takes the bridge out of test mode";
  int first = 0, second = 0;
  bridge.openVideo([&] { ++first; });
  bridge.openVideo([&] { ++second; });
  EXPECT_EQ(first + second, 0) << "nothing is paid before the video ends";
  Run(0.5f);
  EXPECT_EQ(second, 0);
  // 0.5 s and 0.7 s add up to 1.2 s, past the 1 s video. The second request replaced the first
  // callback, so only the second counter moves.
  Run(0.7f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  host->overlay().Close();
  Run(2);
  EXPECT_EQ(second, 1);

  int third = 0;
  bridge.openVideo([&] { ++third; });
  Run(0.5f);
  host->overlay().Close();  // closed early: no reward, now or later
  Run(2);
  EXPECT_EQ(third, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(DesktopBridge, AskTheHostAndCacheItsAnswers) {
  Constant& bridge = *Constant::instance;
  EXPECT_EQ(bridge.getChannel(), "oppo");
  EXPECT_EQ(bridge.sChannel, "oppo");
  // Changed after loading, so a 30 from getAge must come from asking the host anew; the answer is
  // then stored in nAge.
  host->age = 30;
  EXPECT_EQ(bridge.getAge(), 30);
  EXPECT_EQ(bridge.nAge, 30);
  bridge.changeState(8);
  EXPECT_EQ(host->lastState(), 8);
  LogCapture log;
  bridge.wuchu();
  EXPECT_TRUE(log.Contains("wuchu"));
}

TEST_F(DesktopBridge, ASuccessBeforeAnyRequestDoesNothing) {
  auto* node = GameObject::Find("RewardNode")->GetComponent<services::RewardNode>();
  EXPECT_EQ(Constant::instance->rewardEvent.listenerCount(), 0);
  node->RewardSuccess();  // must not crash or pay anything
  int paid = 0;
  Constant::instance->openVideo([&] { ++paid; });
  // No frame runs after openVideo, so its video cannot have ended: both payments come from these
  // two calls, and the callback stays registered after the first.
  node->RewardSuccess();
  node->RewardSuccess();
  EXPECT_EQ(paid, 2);
}

}  // namespace
