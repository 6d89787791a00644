#pragma once
// Pages of one panel, shown one at a time: the settings panel's first and second page, the tabs
// of the second page. ShowPage(i) shows pages[i] and marks[i] and hides the others; page 0 also
// shows `firstPageObjects` (widgets that sit loose on the panel rather than in a page object).
// Each time the panel opens it starts again on startPage, and when it closes the other pages
// close with it (a page may be a sibling drawn over the panel).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class PanelPages : public platform::Component {
  COMPONENT(PanelPages)
 public:
  std::vector<platform::Ref<platform::GameObject>> pages;
  std::vector<platform::Ref<platform::GameObject>> marks;
  std::vector<platform::Ref<platform::GameObject>> firstPageObjects;
  int startPage = 0;

  void OnEnable() override;
  void OnDisable() override;
  void ShowPage(int page);
  int shownPage() const { return shown_; }

 private:
  int shown_ = -1;
};

}  // namespace frontend
