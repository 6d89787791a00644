// The profile buttons of the menu: the entry form of the first start and the profile panel.
#include <charconv>

#include "frontend/MainMenu.h"
#include "frontend/PanelHelpers.h"
#include "platform/core/Mathf.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace frontend {

namespace keys = progress::keys;
using panels::Hide;
using panels::SetBack;
using panels::Show;

namespace {

std::string FieldText(const platform::Ref<platform::InputField>& field) { return field ? field->text() : std::string(); }

void ClearField(const platform::Ref<platform::InputField>& field) {
  if (field) field->SetText("");
}

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// The parameter on is the index of the mark to light, 0 for male and 1 for female; the other one
// goes dark. Entries after the second are left alone.
void Mark(const MainMenu::Objects& marks, int on) {
  for (std::size_t i = 0; i < marks.size() && i < 2; ++i) panels::SetActive(marks[i], static_cast<int>(i) == on);
}

// A stage without a picture leaves the image as it was.
void ShowPortrait(const platform::Ref<platform::Image>& image, const std::vector<platform::SpriteHandle>& pictures,
                  int stage) {
  if (image && stage >= 0 && static_cast<std::size_t>(stage) < pictures.size()) image->sprite = pictures[stage];
}

// The whole text as a decimal 32-bit integer.
bool ParseAge(const std::string& text, int& age) {
  // The conversion must use up the whole text: "20" gives 20, while "20a" stops at the letter and
  // fails. Empty text, a leading space and a number too large for an int fail as well; a minus
  // sign is accepted.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, age);
  return ec == std::errc() && ptr == end;
}

}  // namespace

void MainMenu::RemoveTextNameAge() { Hide(fillOrPressSkipText); }

// The stored gender selects which of the two name keys is written and read, so it has to be stored
// before a name is saved or shown.
void MainMenu::ProfileInfo(const std::string& info) {
  platform::SaveStore& store = platform::SaveStore::Get();
  if (info == "male" || info == "female") {
    const int gender = info == "male" ? 0 : 1;
    Mark(imageMaleFemaleRadio, gender);
    // Choosing a gender drops the name typed so far; the name has to be entered after the choice.
    ClearField(_nameInput);
    store.SetInt(keys::_malefemale, gender);
    if (store.GetInt(keys::_malefemale) == gender) {
      ShowPortrait(imagepilotDataEntryForm, gender == 0 ? _1234pilot : _1234FemalePilot, 0);
      panels::SetActive(boyName, gender == 0);
      panels::SetActive(girlName, gender == 1);
    }
  } else if (info == "save") {
    const std::string name = FieldText(_nameInput);
    const std::string ageText = FieldText(_ageInput);
    const int gender = store.GetInt(keys::_malefemale);
    if ((gender == 0 || gender == 1) && !name.empty() && !ageText.empty()) {
      store.SetString(gender == 0 ? keys::_namemale : keys::_namefemale, name);
      int age = 0;
      // An age that is no whole number: the name is kept, the form stays open for a correction.
      if (!ParseAge(ageText, age)) return;
      store.SetInt(keys::_age, age);
      Hide(panelProfileDataEntry);
    } else {
      Show(fillOrPressSkipText);
      // The hint hides itself again after 1.5 seconds.
      Invoke(&MainMenu::RemoveTextNameAge, 1.5f);
    }
    SetBack("panelMainMenu");
    store.SetInt(keys::start, 2);
    openClose = false;
  } else if (info == "skip") {
    SetBack("panelMainMenu");
    store.SetInt(keys::start, 2);
    // The default name goes under the male key, so the gender stored below must be 0 for the
    // profile panel to find it.
    store.SetString(keys::_namemale, "K.T.ORLO");
    store.SetInt(keys::_age, 20);
    store.SetInt(keys::_malefemale, 0);
    Hide(panelProfileDataEntry);
  } else if (info == "close") {
    Hide(panelprofile);
    SetBack("panelMainMenu");
    store.SetInt(keys::start, 2);
    openClose = false;
  } else if (info == "imageemojy") {
    // openClose remembers whether this button has opened the panel, which makes the button a
    // toggle. The save and close buttons reset it.
    if (openClose) {
      Hide(panelprofile);
      openClose = false;
      return;
    }
    Show(panelprofile);
    SetBack("panelShowProfile");
    openClose = true;
    // 1000 points fill the bar: 250 give 0.25, and anything above 1000 stays at full.
    if (experiencefillbar) experiencefillbar->fillAmount = platform::Mathf::Clamp01(store.GetInt(keys::exp) * 0.001f);
    // Insignia count from 1 and the list from 0, so insignia 3 shows expImages[2]; 0 means none
    // yet.
    const int insignia = store.GetInt(keys::rankonshoulder);
    if (insignia != 0 && insignia >= 1 && static_cast<std::size_t>(insignia) <= expImages.size())
      Show(expImages[insignia - 1]);
    SetText(_showAgeText, std::to_string(store.GetInt(keys::_age)));
    const int stage = store.GetInt(keys::pilotimage);
    const int gender = store.GetInt(keys::_malefemale);
    if (gender == 0 || gender == 1) {
      SetText(_showNameText, store.GetString(gender == 0 ? keys::_namemale : keys::_namefemale));
      SetText(_showGenderText, gender == 0 ? "Male" : "Female");
      ShowPortrait(imagePilot, gender == 0 ? _1234pilot : _1234FemalePilot, stage);
    }
  }
}

}  // namespace frontend
