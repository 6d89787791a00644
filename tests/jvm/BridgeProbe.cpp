// The game's side of the JVM test of the host bridge: a shared library that a Java program loads
// (System.load) in place of the phone's game library. It runs a real engine with the bridge
// scenes of tests/jvm/content, installs the JNI host over the Java "activity" the program passes,
// and lets the program drive frames, scene loads and the bridge's calls
// (com.contrail.game.test.GameProbe).
#include <jni.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/host/GameServices.h"
#include "platform/host/Host.h"
#include "platform/host/JniGameServices.h"
#include "platform/host/JniHost.h"
#include "services/Constant.h"

namespace {

using platform::JniHost;

struct Probe {
  std::unique_ptr<platform::Engine> engine;
  std::thread::id gameThread;
  bool inFrame = false;
  std::string rewards;         // the callbacks that ran, by request name, comma-separated
  int rewardsOffTheFrame = 0;  // callbacks that ran off the game thread or outside a frame
  std::string completions;     // game-services completions: "name ok result", comma-separated
  std::string log;
  platform::Log::Sink previousSink;
};

Probe& TheProbe() {
  static Probe probe;
  return probe;
}

std::string Text(JNIEnv* env, jstring s) { return JniHost::FromJava(env, s); }

services::Constant* Bridge() { return services::Constant::instance.get(); }

// Runs one bridge operation "name" or "name:argument" and gives its answer as text.
// Game-services completions note what they got and whether they ran on the game thread in a frame.
platform::GameServices::Done Note(std::string what) {
  return [what](bool ok, platform::GameServices::Result result) {
    Probe& p = TheProbe();
    // A completion may run before its call returns (no one signed in); never on Java's threads.
    if (std::this_thread::get_id() != p.gameThread) ++p.rewardsOffTheFrame;
    p.completions += (p.completions.empty() ? "" : ",") + what + " " + (ok ? "ok " : "failed ") +
                     std::string(platform::GameServices::ResultName(result));
  };
}

// "signIn", "signedIn", "progress:<achievement>:<percent>", "score:<leaderboard>:<score>",
// "showAchievements", "showLeaderboards".
std::string Services(const std::string& name, const std::string& arg) {
  platform::GameServices& services = platform::GameServices::Current();
  const size_t colon = arg.find(':');
  const std::string first = arg.substr(0, colon);
  const std::string second = colon == std::string::npos ? std::string() : arg.substr(colon + 1);
  if (name == "signedIn") return services.IsSignedIn() ? "true" : "false";
  if (name == "signIn") services.SignIn([done = Note("signIn")](bool ok) {
    done(ok, ok ? platform::GameServices::Result::Success : platform::GameServices::Result::NotLoggedIn);
  });
  else if (name == "progress") services.ReportProgress(first, std::stod(second), Note(first));
  else if (name == "score") services.ReportScore(first, std::stoll(second), Note(first));
  else if (name == "showAchievements") services.ShowAchievements();
  else if (name == "showLeaderboards") services.ShowLeaderboards();
  else return "unknown operation " + name;
  return "";
}

std::string Operate(const std::string& operation) {
  {
    const size_t colon = operation.find(':');
    const std::string name = operation.substr(0, colon);
    if (name == "signedIn" || name == "signIn" || name == "progress" || name == "score" || name == "showAchievements" ||
        name == "showLeaderboards")
      return Services(name, colon == std::string::npos ? std::string() : operation.substr(colon + 1));
  }
  services::Constant* bridge = Bridge();
  if (!bridge) return "no bridge";
  const size_t colon = operation.find(':');
  const std::string name = operation.substr(0, colon);
  const std::string arg = colon == std::string::npos ? std::string() : operation.substr(colon + 1);
  if (name == "openVideo") {
    bridge->openVideo([arg] {
      Probe& p = TheProbe();
      if (std::this_thread::get_id() != p.gameThread || !p.inFrame) ++p.rewardsOffTheFrame;
      p.rewards += (p.rewards.empty() ? "" : ",") + arg;
    });
    return "";
  }
  if (name == "getChannel") return bridge->getChannel();
  if (name == "changeState") {
    bridge->changeState(std::stoi(arg));
    return "";
  }
  if (name == "showTip") {
    bridge->showTip(arg);
    return "";
  }
  if (name == "wuchu") bridge->wuchu();
  else if (name == "exit") bridge->exit();
  else if (name == "moreGame") bridge->moreGame();
  else if (name == "clickYS") bridge->clickYS();
  else if (name == "openNativeIcon") bridge->openNativeIcon();
  else if (name == "closeNativeIcon") bridge->closeNativeIcon();
  else if (name == "getStatus") return std::to_string(bridge->getStatus());
  else if (name == "getAdProj") return bridge->getAdProj() ? "true" : "false";
  else if (name == "getReward") return bridge->getReward() ? "true" : "false";
  else if (name == "getAge") return std::to_string(bridge->getAge());
  else if (name == "getPlan") return std::to_string(bridge->getPlan());
  else return "unknown operation " + name;
  return "";
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_contrail_game_test_GameProbe_start(JNIEnv* env, jclass, jobject activity,
                                                                      jstring contentRoot) {
  Probe& p = TheProbe();
  p.gameThread = std::this_thread::get_id();
  p.previousSink = platform::Log::SetSink([](platform::LogLevel, std::string_view line) {
    TheProbe().log.append(line).append("\n");
  });
  platform::Resources::SetContentRoot(Text(env, contentRoot));
  platform::SceneManager::SetBuildScenes({"BridgeMenu", "BridgeLevel"});
  JavaVM* vm = nullptr;
  env->GetJavaVM(&vm);
  auto host = std::make_unique<JniHost>(vm, activity);
  platform::GameServices::Install(std::make_unique<platform::JniGameServices>(*host));
  platform::Host::Install(std::move(host));
  p.engine = std::make_unique<platform::Engine>();
  if (!p.engine->scenes().LoadNow("BridgeMenu")) return JNI_FALSE;
  return Bridge() && !Bridge()->isTest ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_contrail_game_test_GameProbe_frame(JNIEnv*, jclass) {
  Probe& p = TheProbe();
  if (!p.engine || std::this_thread::get_id() != p.gameThread) return;
  p.inFrame = true;
  p.engine->RunFrame(1.0f / 60.0f);
  p.inFrame = false;
}

JNIEXPORT jstring JNICALL Java_com_contrail_game_test_GameProbe_call(JNIEnv* env, jclass, jstring operation) {
  return JniHost::ToJava(env, Operate(Text(env, operation)));
}

JNIEXPORT void JNICALL Java_com_contrail_game_test_GameProbe_loadScene(JNIEnv* env, jclass, jstring name) {
  if (TheProbe().engine) platform::SceneManager::LoadScene(Text(env, name));
}

JNIEXPORT jstring JNICALL Java_com_contrail_game_test_GameProbe_rewards(JNIEnv* env, jclass) {
  return JniHost::ToJava(env, TheProbe().rewards);
}

JNIEXPORT jstring JNICALL Java_com_contrail_game_test_GameProbe_completions(JNIEnv* env, jclass) {
  return JniHost::ToJava(env, TheProbe().completions);
}

JNIEXPORT jint JNICALL Java_com_contrail_game_test_GameProbe_rewardsOffTheFrame(JNIEnv*, jclass) {
  return TheProbe().rewardsOffTheFrame;
}

JNIEXPORT jstring JNICALL Java_com_contrail_game_test_GameProbe_takeLog(JNIEnv* env, jclass) {
  std::string text;
  text.swap(TheProbe().log);
  return JniHost::ToJava(env, text);
}

JNIEXPORT jstring JNICALL Java_com_contrail_game_test_GameProbe_safeArea(JNIEnv* env, jclass) {
  const platform::Rect r = platform::Screen::safeArea();
  return JniHost::ToJava(env, std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
                                  std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)));
}

JNIEXPORT void JNICALL Java_com_contrail_game_test_GameProbe_stop(JNIEnv*, jclass) {
  Probe& p = TheProbe();
  p.engine.reset();
  platform::GameServices::Install(nullptr);  // before the host it calls through
  platform::Host::Install(nullptr);
  platform::Log::SetSink(p.previousSink);
}

}  // extern "C"
