#pragma once
// The game's diagnostic lines. Everything the game reports (errors in content files, the host
// bridge's "openVideo", warnings of the store) goes through here, so tests can capture it and the
// headless runner can silence it.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink (default: stderr) and returns the previous one.
  static Sink SetSink(Sink sink);
  // Lines below this level are dropped.
  static void SetMinimumLevel(LogLevel level);
};

// Collects log lines while it lives; for tests that check what was reported.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::string& Text() const { return text_; }
  bool Contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }

 private:
  std::string text_;
  Log::Sink previous_;
};

}  // namespace platform
