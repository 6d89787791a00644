#pragma once
// Stepwise routines as C++20 coroutines:
//
//   Routine Countdown(int seconds) {
//     for (int i = seconds; i > 0; --i) { label->SetText(std::to_string(i)); co_await WaitForSeconds(1); }
//   }
//   StartCoroutine(Countdown(3));
//
// A routine runs until its first co_await as soon as it is started. WaitForSeconds counts scaled
// time (it stands still at time scale 0), NextFrame resumes in the next frame after Update, and
// EndOfFrame resumes at the end of the current frame after rendering.
#include <coroutine>
#include <exception>

namespace platform {

enum class RoutineWait { None, Seconds, NextFrame, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double wakeTime = 0;        // scaled time at which a Seconds wait ends
    long long suspendFrame = 0; // frame in which it last suspended

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = other.handle_;
      other.handle_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_ = nullptr;
};

// Identifies a started routine, for StopCoroutine. Zero means none.
using RoutineHandle = unsigned long long;

namespace routine_detail {
double ScaledTimeNow();
long long FrameNow();
}  // namespace routine_detail

struct WaitForSeconds {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::Seconds;
    h.promise().wakeTime = routine_detail::ScaledTimeNow() + seconds;
    h.promise().suspendFrame = routine_detail::FrameNow();
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::NextFrame;
    h.promise().suspendFrame = routine_detail::FrameNow();
  }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::EndOfFrame;
    h.promise().suspendFrame = routine_detail::FrameNow();
  }
  void await_resume() const noexcept {}
};

}  // namespace platform
