/*
 * Lets a script work the widgets of the active scene, found by path or, for buttons, also by
 * action. The acting methods find the object, get its component, check that a player could use it
 * and only then touch it, so a failed step leaves the widget as it was and explains itself in the
 * error text. Reading a label skips the usability check, so the text of an inactive one can be
 * read as well.
 */
#include "app/GameScriptHooks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace contrail {
namespace {

platform::GameObject* FindObject(std::string_view path, std::string& error) {
  platform::GameObject* g = platform::SceneManager::GetActiveScene().FindPath(path);
  if (!g) error = "no object at '" + std::string(path) + "'";
  return g;
}

// The message uses the widget's own path, which matters when a button was found by its action and
// the script never named a path.
bool Usable(const platform::Selectable& widget, std::string_view what, std::string& error) {
  if (!widget.isActiveAndEnabled()) {
    error = std::string(what) + " '" + widget.gameObject().Path() + "' is not active";
    return false;
  }
  if (!widget.IsInteractable()) {
    error = std::string(what) + " '" + widget.gameObject().Path() + "' is not interactable";
    return false;
  }
  return true;
}

// A button whose click action passes this argument or calls this method.
bool CallsAction(const platform::Button& button, std::string_view name) {
  // One match among the button's actions is enough. Names must match exactly, and arguments that
  // are not strings are passed over.
  for (const platform::SceneAction& action : button.onClick) {
    if (action.method == name) return true;
    if (const auto* arg = std::get_if<std::string>(&action.arg); arg && *arg == name) return true;
  }
  return false;
}

}  // namespace

bool GameScriptHooks::Tap(std::string_view pathOrAction, std::string& error) {
  platform::Scene& scene = platform::SceneManager::GetActiveScene();
  platform::Button* button = nullptr;
  // A path wins over an action: when an object exists there but has no button, the tap fails and
  // no action is searched.
  if (platform::GameObject* g = scene.FindPath(pathOrAction)) {
    button = g->GetComponent<platform::Button>();
    if (!button) {
      error = "'" + std::string(pathOrAction) + "' is not a button";
      return false;
    }
  } else {
    // By action: the first active, interactable button that calls it; else the first that does.
    platform::Button* inactive = nullptr;
    // Returning true ends the search. An unusable match is only remembered, because a later object
    // may hold a usable button with the same action.
    scene.FindFirst([&](platform::GameObject& candidate) {
      for (platform::Button* b : candidate.GetComponents<platform::Button>()) {
        if (!CallsAction(*b, pathOrAction)) continue;
        if (b->isActiveAndEnabled() && b->IsInteractable()) {
          button = b;
          return true;
        }
        if (!inactive) inactive = b;
      }
      return false;
    });
    // Falling back to an unusable button lets the check below say why it can't be tapped, instead
    // of claiming that there is none.
    if (!button) button = inactive;
    if (!button) {
      error = "no button at '" + std::string(pathOrAction) + "' and none whose action is '" + std::string(pathOrAction) + "'";
      return false;
    }
  }
  if (!Usable(*button, "button", error)) return false;
  platform::EventSystem* events = platform::EventSystem::Current();
  // Without an event system the button is pressed directly. Otherwise press and release go through
  // it as a pair, in that order, with the release marked as a click.
  if (!events) {
    button->Press();
    return true;
  }
  events->PressObject(button->gameObject());
  events->ReleaseObject(platform::PointerEventData::kScripted, /*click=*/true);
  return true;
}

bool GameScriptHooks::Drag(std::string_view path, float value, std::string& error) {
  platform::GameObject* g = FindObject(path, error);
  if (!g) return false;
  // The slider is tried first, so an object with both components is dragged as a slider. The value
  // is handed on without a range check here.
  if (auto* slider = g->GetComponent<platform::Slider>()) {
    if (!Usable(*slider, "slider", error)) return false;
    slider->SetValue(value);
    return true;
  }
  if (auto* bar = g->GetComponent<platform::Scrollbar>()) {
    if (!Usable(*bar, "scroll bar", error)) return false;
    bar->SetValue(value);
    return true;
  }
  error = "'" + std::string(path) + "' is neither a slider nor a scroll bar";
  return false;
}

bool GameScriptHooks::Type(std::string_view path, std::string_view text, std::string& error) {
  platform::GameObject* g = FindObject(path, error);
  if (!g) return false;
  auto* field = g->GetComponent<platform::InputField>();
  if (!field) {
    error = "'" + std::string(path) + "' is not an input field";
    return false;
  }
  if (!Usable(*field, "input field", error)) return false;
  // The text is set while the field is active and the field is then left, in the order a player
  // would do it.
  field->ActivateInputField();
  field->SetText(std::string(text));
  field->DeactivateInputField();
  return true;
}

bool GameScriptHooks::LabelText(std::string_view path, std::string& text, std::string& error) {
  platform::GameObject* g = FindObject(path, error);
  if (!g) return false;
  auto* label = g->GetComponent<platform::Text>();
  if (!label) {
    error = "'" + std::string(path) + "' has no text label";
    return false;
  }
  // Written only on success; after a failure the caller's text is unchanged.
  text = label->text;
  return true;
}

// Fails on purpose whatever the file name, so a script asking for a picture gets an error rather
// than a silently missing file.
bool GameScriptHooks::Screenshot(std::string_view, std::string& error) {
  error = "screenshots need the windowed game";
  return false;
}

}  // namespace contrail
