#pragma once

namespace progress {

// What a lock rule does to one lock image.
enum class LockChange { Show, Hide, Keep };

}  // namespace progress
