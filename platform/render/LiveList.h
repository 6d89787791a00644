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
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.emplace_back(item);
  }
  void Remove(T* item) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [item](const Ref<T>& r) { return r.get() == item || !r; }),
                 items_.end());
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
