#pragma once
// The enabled components of one render type, in the order they were enabled. Components add
// themselves in OnEnable and leave in OnDisable; entries read as null once their component is
// gone (an engine torn down without disabling), and are dropped on the next walk.
#include <algorithm>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

template <class T>
class LiveList {
 public:
  // The engine pairs every OnEnable with an OnDisable, so an item is never added twice.
  void Add(T* item) { items_.emplace_back(item); }
  void Remove(T* item) {
    // Recently enabled ones go first (effects, particles), so search from the back.
    for (size_t i = items_.size(); i-- > 0;) {
      if (items_[i].get() == item) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  // The live entries that are active and enabled now.
  template <class F>
  void ForEach(F&& f) {
    bool holes = false;
    for (size_t i = 0; i < items_.size(); ++i) {
      T* t = items_[i].get();
      if (!t) {
        holes = true;
        continue;
      }
      if (t->isActiveAndEnabled()) f(*t);
    }
    if (holes) items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return !r; }), items_.end());
  }
  size_t size() const { return items_.size(); }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace platform
