/*
 * Resolves what each action is bound to from two layers: the constructor's defaults and override
 * strings, where empty means no override. LoadOverrides fills the second layer from the store, and
 * until it runs Effective yields the defaults. The setters change memory and store together, so
 * the table needs no reload after them. Actions count from 1, and all the vectors are indexed by
 * action - 1.
 */
#include "frontend/BindingTable.h"

#include <algorithm>

#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace frontend {

namespace keys = progress::keys;
using platform::SaveStore;

std::vector<std::string> BindingTable::Split(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    // Trailing spaces leave j equal to i, so no empty name is added: "Up W " gives "Up" and "W".
    if (j > i) out.emplace_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

BindingTable::BindingTable(std::vector<std::string> defaultKeys, std::vector<std::string> defaultPads,
                           std::vector<int> groups)
    : groups_(std::move(groups)) {
  // The number of key entries fixes the number of actions: missing pads become empty, surplus ones
  // are ignored.
  for (std::size_t i = 0; i < defaultKeys.size(); ++i)
    defaults_.push_back({Split(defaultKeys[i]), i < defaultPads.size() ? defaultPads[i] : std::string()});
  keyOverrides_.resize(defaults_.size());
  padOverrides_.resize(defaults_.size());
  // Pads a short list with 0, meaning no group, and cuts a long one.
  groups_.resize(defaults_.size(), 0);
}

void BindingTable::LoadOverrides() {
  const SaveStore& store = SaveStore::Get();
  for (int a = 1; a <= count(); ++a) {
    keyOverrides_[a - 1] = store.GetString(SaveStore::Key(keys::keyBinding, a));
    padOverrides_[a - 1] = store.GetString(SaveStore::Key(keys::padBinding, a));
  }
}

const Binding& BindingTable::Default(int action) const {
  // Static, so the reference returned for an invalid action stays valid.
  static const Binding none;
  return Valid(action) ? defaults_[action - 1] : none;
}

Binding BindingTable::Effective(int action) const {
  if (!Valid(action)) return {};
  Binding b = defaults_[action - 1];
  // One chosen key replaces the whole default list, while the pad is overridden independently.
  if (!keyOverrides_[action - 1].empty()) b.keys = {keyOverrides_[action - 1]};
  if (!padOverrides_[action - 1].empty()) b.pad = padOverrides_[action - 1];
  return b;
}

std::vector<int> BindingTable::ClashesWith(int action) const {
  std::vector<int> out;
  if (!Valid(action)) return out;
  const Binding mine = Effective(action);
  const int group = groups_[action - 1];
  for (int other = 1; other <= count(); ++other) {
    // Group 0 exempts nothing: two actions that both have 0 are still compared.
    if (other == action || (group != 0 && groups_[other - 1] == group)) continue;
    const Binding theirs = Effective(other);
    // Two actions without a pad button don't clash over the empty name.
    bool clash = !mine.pad.empty() && mine.pad == theirs.pad;
    for (const std::string& k : mine.keys)
      clash = clash || std::find(theirs.keys.begin(), theirs.keys.end(), k) != theirs.keys.end();
    if (clash) out.push_back(other);
  }
  return out;
}

bool BindingTable::ReservedKey(std::string_view name) { return name == "Escape" || name == "F1"; }

bool BindingTable::ReservedPad(std::string_view name) { return name == "Gamepad Back" || name == "Gamepad DPadLeft"; }

void BindingTable::SetKey(int action, std::string_view name) {
  // A refused name leaves memory and store untouched, and the caller gets no signal.
  if (!Valid(action) || ReservedKey(name)) return;
  // The default again is stored as no choice, so a later change of the defaults reaches the player.
  const Binding& d = defaults_[action - 1];
  // With the default "Up W", choosing "Up" is a real override, since it drops "W"; it counts as
  // the default only when that is the sole key.
  const bool isDefault = d.keys.size() == 1 && d.keys[0] == name;
  keyOverrides_[action - 1] = isDefault ? std::string() : std::string(name);
  SaveStore::Get().SetString(SaveStore::Key(keys::keyBinding, action), keyOverrides_[action - 1]);
}

void BindingTable::SetPad(int action, std::string_view name) {
  if (!Valid(action) || ReservedPad(name)) return;
  padOverrides_[action - 1] = defaults_[action - 1].pad == name ? std::string() : std::string(name);
  SaveStore::Get().SetString(SaveStore::Key(keys::padBinding, action), padOverrides_[action - 1]);
}

// Stored choices are overwritten with "", which LoadOverrides reads back as no override.
void BindingTable::ResetAll() {
  SaveStore& store = SaveStore::Get();
  for (int a = 1; a <= count(); ++a) {
    keyOverrides_[a - 1].clear();
    padOverrides_[a - 1].clear();
    // Only keys that hold something are written: a reset of a fresh store writes nothing.
    if (store.HasKey(SaveStore::Key(keys::keyBinding, a))) store.SetString(SaveStore::Key(keys::keyBinding, a), "");
    if (store.HasKey(SaveStore::Key(keys::padBinding, a))) store.SetString(SaveStore::Key(keys::padBinding, a), "");
  }
}

}  // namespace frontend
