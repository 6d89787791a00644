#pragma once

namespace contrail {
// Makes the shared level state readable by scenario scripts ("expect flag levelFinished == true").
void RegisterGameFlags();
}  // namespace contrail
