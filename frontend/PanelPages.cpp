/*
 * Keeps one page of a panel visible: enabling the panel selects startPage, and ShowPage switches
 * pages, marks and first-page widgets in one pass.
 */
#include "frontend/PanelPages.h"

#include "platform/core/GameObject.h"

namespace frontend {

REGISTER_COMPONENT(PanelPages) {
  t.Field("pages", &PanelPages::pages)
      .Field("marks", &PanelPages::marks)
      .Field("firstPageObjects", &PanelPages::firstPageObjects)
      .Field("startPage", &PanelPages::startPage)
      .Method("ShowPage", &PanelPages::ShowPage);
}

void PanelPages::OnEnable() { ShowPage(startPage); }

// Leaves startPage active, since the next OnEnable shows it anyway.
void PanelPages::OnDisable() {
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (static_cast<int>(i) != startPage && pages[i] && pages[i]->activeSelf()) pages[i]->SetActive(false);
}

void PanelPages::ShowPage(int page) {
  // An invalid page is ignored, so the current one stays up.
  if (page < 0 || page >= static_cast<int>(pages.size())) return;
  shown_ = page;
  auto show = [](const platform::Ref<platform::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
  };
  // The lists are walked separately because marks may be shorter or longer than pages.
  for (std::size_t i = 0; i < pages.size(); ++i) show(pages[i], static_cast<int>(i) == page);
  for (std::size_t i = 0; i < marks.size(); ++i) show(marks[i], static_cast<int>(i) == page);
  for (auto& g : firstPageObjects) show(g, page == 0);
}

}  // namespace frontend
