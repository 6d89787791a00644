#pragma once
// What a field codec needs while loading from a scene file or copying during Instantiate.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Object;
class GameObject;

// Reports problems in a content file with its file name, object path and field.
class LoadContext {
 public:
  virtual ~LoadContext() = default;

  // Resolves a path ("Canvas/Panel/Button") among the objects of the file being loaded; the
  // result is set once every object of the file exists.
  virtual void ResolveLater(const std::string& path, std::function<void(GameObject*)> assign) = 0;
  // A template object from a prefab file ("prefab:Missile"), loaded once and kept hidden.
  virtual GameObject* LoadPrefabTemplate(const std::string& name) = 0;
  virtual void Error(const std::string& message) = 0;

  std::string field;  // the field being read, for messages
};

// Maps originals to copies during Instantiate.
class CloneContext {
 public:
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    auto it = map.find(original);
    return it == map.end() ? original : static_cast<T*>(it->second);
  }
};

}  // namespace platform
