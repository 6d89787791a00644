/*
 * Writes a run's log as text and reads it back: one header line with how the run began and ended,
 * then one line per event. Encode and Decode walk the same word order and each updates its own
 * LastValues table after every event, so an "=" written by one resolves to the same bits in the
 * other. A change to the order, the number format or that bookkeeping has to be made on both
 * sides. Decode fills a local log and moves it out only once all lines have passed.
 */
#include "app/ReplayLog.h"

#include <bit>
#include <charconv>
#include <map>
#include <utility>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace contrail {

namespace {

constexpr std::string_view kMagic = "contrail-replay";
constexpr int kVersion = 1;

// Hexadecimal floating point: the exact bits, back and forth.
void AppendFloat(std::string& out, double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  out += text;
}

// strtod needs a terminated string, which a view does not promise, so the word is copied; 39
// characters plus the terminator fill the buffer. The end pointer must reach the end of the word,
// so "1x" fails, and infinity and NaN are refused.
bool ParseDouble(std::string_view word, double& out) {
  if (word.empty() || word.size() > 39) return false;
  char text[40];
  word.copy(text, word.size());
  text[word.size()] = '\0';
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end == text + word.size() && std::isfinite(out);
}

template <class T>
bool ParseWhole(std::string_view word, T& out) {
  // from_chars takes no leading space or plus sign and reports overflow as an error. On failure
  // out keeps its old value, which is why a garbled version is reported as 0.
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && ptr == word.data() + word.size();
}

// The next word of line from pos on (words are separated by one space).
std::string_view Word(std::string_view line, size_t& pos) {
  // At the end of the line this returns an empty word and leaves pos at line.size(), so a missing
  // field fails in its parser. In "3 k 0x1p+0" pos goes 0, 2, 4, 10.
  const size_t end = std::min(line.find(' ', pos), line.size());
  std::string_view word = line.substr(pos, end - pos);
  pos = end < line.size() ? end + 1 : end;
  return word;
}

// The value each control was last set to, starting from 0.
struct LastValues {
  std::map<std::pair<char, std::string>, float, std::less<>> values;
  float& For(ReplayLog::Kind kind, const std::string& name) {
    // try_emplace leaves an existing entry alone, so 0 is used only at first sight. The kind is
    // part of the key: a first Release with value 0 is already "=", while a first Press with value
    // 1 is written out and later ones become "=".
    return values.try_emplace({static_cast<char>(kind), name}, 0.0f).first->second;
  }
};

bool KnownKind(char c) {
  // The enum has a fixed underlying type, so casting any char to it is valid, even one that names
  // no enumerator; those fall out of the switch.
  switch (static_cast<ReplayLog::Kind>(c)) {
    case ReplayLog::Kind::Axis:
    case ReplayLog::Kind::Press:
    case ReplayLog::Kind::Release:
    case ReplayLog::Kind::Brake:
    case ReplayLog::Kind::Throttle:
    case ReplayLog::Kind::Tap:
      return true;
  }
  return false;
}

}  // namespace

std::string ReplayLog::Encode() const {
  std::string out;
  out.reserve(64 + events.size() * 24);
  out += kMagic;
  out += ' ' + std::to_string(kVersion) + ' ' + std::to_string(level) + ' ' + std::to_string(craft) + ' ' +
         std::to_string(seed) + ' ';
  AppendFloat(out, dt);
  out += ' ' + std::to_string(frames) + ' ';
  AppendFloat(out, timeLeft);
  out += ' ' + std::to_string(coinsBefore) + ' ' + std::to_string(starsBefore) + '\n';
  long long at = 0;
  LastValues last;
  for (const Event& e : events) {
    // Frames as steps from the last event: most are 0 or 1.
    out += std::to_string(e.frame - at);
    // Events must be in frame order, since Decode refuses a negative step. Frames 4, 4, 7 are
    // written as 4, 0, 3.
    at = e.frame;
    out += ' ';
    out += static_cast<char>(e.kind);
    out += ' ';
    // A control set again to the value it was last set to (the steering is, every frame): "=".
    float& previous = last.For(e.kind, e.name);
    // Comparing bits instead of values keeps -0 apart from 0, which == would merge, losing the
    // sign on the way back.
    if (std::bit_cast<uint32_t>(previous) == std::bit_cast<uint32_t>(e.value))
      out += '=';
    else
      AppendFloat(out, e.value);
    previous = e.value;
    // The name goes last because Decode takes the rest of the line for it, so it may contain
    // spaces.
    if (!e.name.empty()) {
      out += ' ';
      out += e.name;
    }
    out += '\n';
  }
  return out;
}

bool ReplayLog::Decode(std::string_view text, ReplayLog& log, std::string& error) {
  ReplayLog read;
  size_t lineStart = 0;
  int lineNumber = 0;
  long long at = 0;
  LastValues last;
  auto fail = [&](const std::string& why) {
    error = "replay line " + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  while (lineStart < text.size()) {
    const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    // For a last line without a newline this steps past the end of the text, which ends the loop.
    lineStart = lineEnd + 1;
    ++lineNumber;
    size_t pos = 0;
    if (lineNumber == 1) {
      int version = 0;
      double dt = 0, timeLeft = 0;
      if (Word(line, pos) != kMagic) return fail("not a replay");
      if (!ParseWhole(Word(line, pos), version) || version != kVersion)
        return fail("version " + std::to_string(version) + " is not known (this game reads version " +
                    std::to_string(kVersion) + ")");
      if (!ParseWhole(Word(line, pos), read.level) || read.level < 1 || read.level > 40) return fail("bad level");
      if (!ParseWhole(Word(line, pos), read.craft) || read.craft < 0 || read.craft > 11) return fail("bad craft");
      if (!ParseWhole(Word(line, pos), read.seed)) return fail("bad seed");
      if (!ParseDouble(Word(line, pos), dt) || !(dt > 0) || dt > 1) return fail("bad frame step");
      read.dt = dt;
      if (!ParseWhole(Word(line, pos), read.frames) || read.frames < 0) return fail("bad frame count");
      if (!ParseDouble(Word(line, pos), timeLeft)) return fail("bad time left");
      read.timeLeft = static_cast<float>(timeLeft);
      if (!ParseWhole(Word(line, pos), read.coinsBefore)) return fail("bad coins");
      // The last header word must also use up the line, so extra words are refused.
      if (!ParseWhole(Word(line, pos), read.starsBefore) || pos != line.size()) return fail("bad stars");
      continue;
    }
    Event e;
    long long step = 0;
    double value = 0;
    if (!ParseWhole(Word(line, pos), step) || step < 0) return fail("bad frame step");
    const std::string_view kind = Word(line, pos);
    if (kind.size() != 1 || !KnownKind(kind[0])) return fail("unknown event");
    e.kind = static_cast<Kind>(kind[0]);
    const std::string_view valueWord = Word(line, pos);
    e.name = std::string(line.substr(pos));
    // The name has to be read before the value is resolved, because the table is keyed by kind and
    // name.
    float& previous = last.For(e.kind, e.name);
    if (valueWord == "=") {
      e.value = previous;
    } else {
      if (!ParseDouble(valueWord, value)) return fail("bad value");
      e.value = static_cast<float>(value);
    }
    previous = e.value;
    const bool named = e.kind != Kind::Brake && e.kind != Kind::Throttle;
    // The two flags are equal in just the bad cases: a named kind with an empty name, or a brake
    // or throttle event with a name.
    if (named == e.name.empty()) return fail(named ? "the event needs a name" : "the event takes no name");
    at += step;
    // at is the sum of all steps so far. It may equal the frame count but not pass it.
    if (at > read.frames) return fail("an event after the last frame");
    e.frame = at;
    read.events.push_back(std::move(e));
  }
  if (lineNumber == 0) return fail("empty");
  log = std::move(read);
  return true;
}

}  // namespace contrail
