// Save exports: what the import reads. A document that is accepted must also come back
// unchanged through an export, or an export would write what its own import refuses.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "progress/SaveDocument.h"
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<progress::SaveDocument::Entry> entries;
  std::string error;
  if (!progress::SaveDocument::Read(std::string_view(reinterpret_cast<const char*>(data), size), entries, error)) return 0;
  std::vector<progress::SaveDocument::Entry> again;
  if (!progress::SaveDocument::Read(progress::SaveDocument::Write(entries, "2027-01-02T00:00:00Z"), again, error)) std::abort();
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (again != entries) std::abort();
  return 0;
}
