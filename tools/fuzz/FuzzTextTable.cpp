// The two-language text table.
#include <string_view>

#include "platform/core/Log.h"
#include "progress/TextTable.h"
#include "tools/fuzz/FuzzTargets.h"

// Parses the bytes in place through a view, with a log capture held until the parse has returned.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::LogCapture quiet;
  progress::TextTable::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  return 0;
}
