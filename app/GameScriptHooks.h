#pragma once
// How scenario scripts reach the game's UI: buttons, sliders, scroll bars, input fields and
// labels of the active scene, used as a player would (only active, interactable widgets).
#include "app/ScenarioScript.h"

namespace contrail {

class GameScriptHooks : public ScriptHooks {
 public:
  bool Tap(std::string_view pathOrAction, std::string& error) override;
  bool Drag(std::string_view path, float value, std::string& error) override;
  bool Type(std::string_view path, std::string_view text, std::string& error) override;
  bool LabelText(std::string_view path, std::string& text, std::string& error) override;
  bool Screenshot(std::string_view file, std::string& error) override;
};

}  // namespace contrail
