/*
 * Wraps another set of script hooks and passes each call on with its result; only Tap does more,
 * telling the recorder once the inner hooks have succeeded.
 */
#pragma once
// The run's hooks, with every successful tap noted in the replay being recorded.
#include "app/ReplayRecorder.h"
#include "app/ScenarioScript.h"

namespace contrail {

class RecordedHooks : public ScriptHooks {
 public:
  RecordedHooks(ScriptHooks& inner, ReplayRecorder& recorder) : inner_(inner), recorder_(recorder) {}

  bool Tap(std::string_view pathOrAction, std::string& error) override {
    // A failed tap leaves here with the inner hooks' error, before the recorder hears of it.
    if (!inner_.Tap(pathOrAction, error)) return false;
    recorder_.Tapped(pathOrAction);
    return true;
  }
  bool Drag(std::string_view path, float value, std::string& error) override { return inner_.Drag(path, value, error); }
  bool Type(std::string_view path, std::string_view text, std::string& error) override {
    return inner_.Type(path, text, error);
  }
  bool LabelText(std::string_view path, std::string& text, std::string& error) override {
    return inner_.LabelText(path, text, error);
  }
  bool Screenshot(std::string_view file, std::string& error) override { return inner_.Screenshot(file, error); }

 private:
  // Both are borrowed, so they must outlive this object.
  ScriptHooks& inner_;
  ReplayRecorder& recorder_;
};

}  // namespace contrail
