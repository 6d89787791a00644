/*
 * Turns game-services calls into Java calls that carry a request number, and matches later answers
 * to the waiting completions by that number. Send files a completion in pending_, Receive puts an
 * answer in a locked inbox from whatever thread Java uses, and DeliverAnswers hands the inbox to
 * the live service, whose Answer runs the completion. pending_ has no lock of its own, so
 * everything except Receive belongs on the game's thread.
 */
#include "platform/host/JniGameServices.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/JniHost.h"

namespace platform {
namespace {

struct Answered {
  int request;
  int result;
};

struct Inbox {
  std::mutex lock;
  std::vector<Answered> answers;
};

Inbox& TheInbox() {
  static Inbox inbox;
  return inbox;
}

// The service whose requests the answers belong to (one at a time, as it is installed).
JniGameServices*& Live() {
  // Receive and DeliverAnswers are static, because Java's callback carries no object; this pointer
  // is how an answer finds its service.
  static JniGameServices* live = nullptr;
  return live;
}

constexpr std::size_t kInboxLimit = 64;

}  // namespace

JniGameServices::JniGameServices(JniHost& host) : host_(host) { Live() = this; }

JniGameServices::~JniGameServices() {
  // A replacement may be constructed before the old service is destroyed. Live() then already
  // points to the new one and must not be cleared.
  if (Live() == this) Live() = nullptr;
}

// Runs before the Java call, because that call has to carry the number and a throw is settled
// through the same table. Numbers count up from 1 within a service, so a late answer cannot match
// a newer request.
int JniGameServices::Send(Done done, Result failure) {
  const int request = nextRequest_++;
  pending_[request] = {std::move(done), failure};
  return request;
}

bool JniGameServices::IsSignedIn() const {
  JniHost& host = host_;
  JNIEnv* env = host.Env();
  if (!env || !host.activity()) return false;
  jmethodID id = host.Method(env, "isSignedIn", "()Z");
  if (!id) return false;
  const jboolean answer = env->CallBooleanMethod(host.activity(), id);
  return !host.Failed(env, "isSignedIn") && answer == JNI_TRUE;
}

void JniGameServices::SignIn(std::function<void(bool ok)> done) {
  JNIEnv* env = host_.Env();
  jmethodID id = env && host_.activity() ? host_.Method(env, "signIn", "(I)V") : nullptr;
  if (!id) {
    if (done) done(false);
    return;
  }
  // Adapts the one-argument completion to Done so that sign-in shares the pending table with the
  // reports.
  const int request = Send(
      [done = std::move(done)](bool ok, Result) {
        if (done) done(ok);
      },
      Result::NotLoggedIn);
  env->CallVoidMethod(host_.activity(), id, static_cast<jint>(request));
  // A throw is settled at once, so done runs before SignIn returns. The entry is gone afterwards,
  // and a later answer from Java to the same number is ignored.
  if (host_.Failed(env, "signIn")) Answer(request, static_cast<int>(Result::NotLoggedIn));
}

void JniGameServices::ReportProgress(std::string_view achievement, double percent, Done done) {
  // A true answer also proves that the activity exists, which is why only env and the method are
  // checked below.
  if (!IsSignedIn()) {
    if (done) done(false, Result::NotLoggedIn);
    return;
  }
  JNIEnv* env = host_.Env();
  jmethodID id = env ? host_.Method(env, "reportProgress", "(Ljava/lang/String;DI)V") : nullptr;
  if (!id) {
    if (done) done(false, Result::AchievementSubmitFailed);
    return;
  }
  const int request = Send(std::move(done), Result::AchievementSubmitFailed);
  jstring name = JniHost::ToJava(env, achievement);
  env->CallVoidMethod(host_.activity(), id, name, static_cast<jdouble>(percent), static_cast<jint>(request));
  // DeleteLocalRef is among the few JNI functions allowed while an exception is pending, so the
  // string can be released before Failed looks at the call.
  env->DeleteLocalRef(name);
  if (host_.Failed(env, "reportProgress")) Answer(request, static_cast<int>(Result::AchievementSubmitFailed));
}

void JniGameServices::ReportScore(std::string_view leaderboard, long long score, Done done) {
  if (!IsSignedIn()) {
    if (done) done(false, Result::NotLoggedIn);
    return;
  }
  JNIEnv* env = host_.Env();
  jmethodID id = env ? host_.Method(env, "reportScore", "(Ljava/lang/String;JI)V") : nullptr;
  if (!id) {
    if (done) done(false, Result::ScoreSubmitFailed);
    return;
  }
  const int request = Send(std::move(done), Result::ScoreSubmitFailed);
  jstring name = JniHost::ToJava(env, leaderboard);
  env->CallVoidMethod(host_.activity(), id, name, static_cast<jlong>(score), static_cast<jint>(request));
  env->DeleteLocalRef(name);
  if (host_.Failed(env, "reportScore")) Answer(request, static_cast<int>(Result::ScoreSubmitFailed));
}

void JniGameServices::ShowAchievements() { host_.Call("showAchievements"); }

void JniGameServices::ShowLeaderboards() { host_.Call("showLeaderboards"); }

void JniGameServices::Answer(int request, int answer) {
  auto it = pending_.find(request);
  if (it == pending_.end()) {
    Log::Warning("game services: an answer to request " + std::to_string(request) + ", which is not waiting; ignored");
    return;
  }
  // Moved out and erased before it runs: the completion may send another request and change
  // pending_, and a repeated answer must find nothing.
  Pending pending = std::move(it->second);
  pending_.erase(it);
  // The valid ordinals run from 0 (NotLoggedIn) to 4 (ScoreSubmitFailed). An answer of 7 to a
  // score report therefore becomes ScoreSubmitFailed, the failure stored with that request.
  const bool known = answer >= static_cast<int>(Result::NotLoggedIn) && answer <= static_cast<int>(Result::ScoreSubmitFailed);
  const Result result = known ? static_cast<Result>(answer) : pending.failure;
  if (pending.done) pending.done(result == Result::Success, result);
}

void JniGameServices::Receive(int request, bool, int result) {
  Inbox& inbox = TheInbox();
  std::lock_guard<std::mutex> hold(inbox.lock);
  if (inbox.answers.size() >= kInboxLimit) return;
  inbox.answers.push_back({request, result});
}

void JniGameServices::DeliverAnswers() {
  std::vector<Answered> answers;
  {
    Inbox& inbox = TheInbox();
    std::lock_guard<std::mutex> hold(inbox.lock);
    // Only the swap happens under the lock. A completion may call into Java, which may answer on
    // this same thread through Receive; holding the non-recursive mutex would deadlock there. Such
    // an answer waits for the next delivery.
    answers.swap(inbox.answers);
  }
  JniGameServices* live = Live();
  if (!live) return;
  for (const Answered& a : answers) live->Answer(a.request, a.result);
}

}  // namespace platform

// com.contrail.game.HostBridge.gameServicesDone(int request, boolean ok, int result).
extern "C" JNIEXPORT void JNICALL Java_com_contrail_game_HostBridge_gameServicesDone(JNIEnv*, jclass, jint request,
                                                                                    jboolean ok, jint result) {
  platform::JniGameServices::Receive(request, ok == JNI_TRUE, result);
}
