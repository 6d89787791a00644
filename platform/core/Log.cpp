/*
 * Passes each line that reaches Log::Write through a process-wide level filter to one replaceable
 * sink, stderr by default, which LogCapture swaps for its own while it lives.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a null character, so its length goes along as the precision.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

// Never destroyed, so objects torn down at exit (the save store) can still report.
Log::Sink& CurrentSink() {
  static Log::Sink* sink = new Log::Sink(WriteToStderr);
  return *sink;
}

LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (level < MinimumLevel()) return;
  // Calling an empty std::function would throw, so an empty sink drops the line instead.
  if (CurrentSink()) CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) text_ += "error: ";
    if (level == LogLevel::Warning) text_ += "warning: ";
    text_.append(message);
    text_ += '\n';
  });
}

// Puts back the sink found at construction, so nested captures must end in reverse order.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

}  // namespace platform
