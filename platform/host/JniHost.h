#pragma once
// The distributor's host activity reached through JNI (the phone build). Calls go to the
// activity's Java methods by name: void, int, boolean or String answers, with no argument or one
// int or String ("openVideo", "getChannel", "changeState", "wuchu", "exit", "showTip", ...).
//
// The host answers with messages such as "RewardSuccess" through the static native method
// com.contrail.game.HostBridge.sendMessage(String). Java may call it from any thread (an advert
// SDK's callback thread): the message waits in a locked inbox and is handed to the game on its
// own thread at the start of the next frame (Tick), never from the Java thread.
//
// The activity also reports the screen's safe-area insets (HostBridge.setSafeArea) the same way.
//
// A method the activity lacks, or a Java exception thrown by one, is logged and answered with
// zero, false or "": the game never fails because of its host.
#include <jni.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/host/Host.h"

namespace platform {

class JniHost : public Host {
 public:
  // Takes a global reference to activity (any local reference will do). vm is the JVM the game
  // runs in; calls may come from any thread attached to it, or are attached on first use.
  JniHost(JavaVM* vm, jobject activity);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  std::string_view name() const override { return "android"; }
  bool available() const override { return activity_ != nullptr; }
  void Call(std::string_view method) override;
  void Call(std::string_view method, int arg) override;
  void Call(std::string_view method, std::string_view arg) override;
  int CallInt(std::string_view method) override;
  bool CallBool(std::string_view method) override;
  std::string CallString(std::string_view method) override;
  // Moves the messages Java sent since the last frame into the frame's delivery, and runs the
  // game-services completions that arrived (JniGameServices).
  void Tick(float seconds) override;

  // What HostBridge.sendMessage does: safe from any thread. Messages beyond kInboxLimit before
  // the game takes them are dropped (a host that floods must not grow memory without bound).
  static void Receive(std::string method);
  // What HostBridge.setSafeArea does: the insets reach platform::Screen at the next frame.
  static void ReceiveSafeArea(int left, int top, int right, int bottom);
  static constexpr std::size_t kInboxLimit = 64;

  // Conversions between the game's UTF-8 and Java strings (UTF-16, so every character survives,
  // not only those that JNI's modified UTF-8 keeps).
  static jstring ToJava(JNIEnv* env, std::string_view utf8);
  static std::string FromJava(JNIEnv* env, jstring text);

  // For other services of the same activity (JniGameServices): the calling thread's JNI
  // environment (null when the JVM cannot be reached), the activity (a global reference, null
  // when there is none), the activity's method of a name and signature (null when it has none,
  // logged once), and whether the last call threw (the exception is logged and cleared).
  JNIEnv* Env();
  jobject activity() const { return activity_; }
  jmethodID Method(JNIEnv* env, std::string_view name, const char* signature);
  bool Failed(JNIEnv* env, std::string_view method);
  // Whether the activity has the method, without a word in the log when it has not.
  bool HasMethod(std::string_view name, const char* signature);

 private:

  JavaVM* vm_;
  jobject activity_ = nullptr;  // global reference
  jclass class_ = nullptr;      // global reference
  std::unordered_map<std::string, jmethodID> methods_;  // by name + signature; null when missing
};

}  // namespace platform
