#pragma once
// The phone's game-services platform, reached through the host activity (the distributor's or
// the store's sign-in and achievements SDK sits behind it). The activity's Java methods:
//
//   boolean isSignedIn()
//   void signIn(int request)
//   void reportProgress(String achievement, double percent, int request)
//   void reportScore(String leaderboard, long score, int request)
//   void showAchievements(), void showLeaderboards()
//
// and it answers a request, from any thread, with
// com.contrail.game.HostBridge.gameServicesDone(int request, boolean ok, int result), result
// being the ordinal of GameServices::Result. Answers wait in a locked inbox until the game's next
// frame, where the completion runs on the game's thread (JniHost::Tick). An answer to no pending
// request, or a second answer to one, is ignored, so each completion runs at most once; ok is
// taken as result == Success whatever the host says. A request the host never answers leaves its
// completion waiting; nothing is reported for it.
#include <functional>
#include <map>
#include <string_view>

#include "platform/host/GameServices.h"

namespace platform {

class JniHost;

class JniGameServices : public GameServices {
 public:
  // host must outlive this service (both are installed for the life of the process).
  explicit JniGameServices(JniHost& host);
  ~JniGameServices() override;

  bool IsSignedIn() const override;
  void SignIn(std::function<void(bool ok)> done) override;
  void ReportProgress(std::string_view achievement, double percent, Done done) override;
  void ReportScore(std::string_view leaderboard, long long score, Done done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

  // What HostBridge.gameServicesDone does: safe from any thread.
  static void Receive(int request, bool ok, int result);
  // Runs the completions whose answers arrived (on the game's thread, once a frame).
  static void DeliverAnswers();

  int pendingRequests() const { return static_cast<int>(pending_.size()); }

 private:
  struct Pending {
    Done done;
    Result failure;  // what an answer the game does not understand counts as
  };
  int Send(Done done, Result failure);
  void Answer(int request, int result);

  JniHost& host_;
  int nextRequest_ = 1;
  std::map<int, Pending> pending_;
};

}  // namespace platform
