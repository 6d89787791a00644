#pragma once
// Reads scene and prefab files (JSON) into objects. Format:
//
//   { "objects": [ <object>, ... ] }                       a scene, content/scenes/<name>.json
//   <object>                                               a prefab, content/prefabs/<name>.json
//
//   <object> = { "name": "Ring", "tag": "stunt", "layer": 0, "active": true,
//                "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] or s,
//                "components": [ { "type": "BoxCollider", "enabled": true, "<field>": <value>, ... } ],
//                "children": [ <object>, ... ] }
//            | { "prefab": "Ring", <any key above, overriding the prefab's own> }
//
// References are paths of object names: in a scene from the scene's roots ("Canvas/Panel/Button"),
// in a prefab from the prefab's root ("." is the root itself, "Body/Wing" a descendant); a
// component reference takes the first component of the field's type on that object. A field
// "prefab:Name" refers to the hidden template of content/prefabs/Name.json.
//
// Every problem (syntax, unknown type or field, wrong value type, a number out of range,
// dangling reference, children nested deeper than kMaxDepth) is reported with file, object path
// and field; the faulty part is skipped and the rest loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class GameObject;
class Scene;
class Transform;

class SceneBuilder {
 public:
  SceneBuilder();
  ~SceneBuilder();

  // Reads content/scenes/<name>.json. False when it cannot be read or parsed (reported).
  bool ParseScene(std::string_view sceneName);
  bool ParseText(std::string_view text, std::string fileName);

  // Builds into scene, at most maxObjects objects per call; returns true once everything is
  // built and every reference resolved.
  bool Step(Scene& scene, int maxObjects);
  float progress() const;

  const std::vector<std::string>& errors() const { return errors_; }

  // Objects nested deeper than this (roots are depth 1) are refused with a message.
  static constexpr int kMaxDepth = 64;

  // Builds the prefab content/prefabs/<name>.json as a hidden template of scene (once per scene).
  static GameObject* LoadPrefab(Scene& scene, const std::string& name, std::vector<std::string>& errors);

 private:
  class Context;
  struct Node {
    const nlohmann::json* json;
    int parent;  // index into nodes_, -1 for a root
    std::string path;
  };
  void Flatten(const nlohmann::json& object, int parent, const std::string& parentPath, int depth);
  GameObject* BuildNode(Scene& scene, const Node& node, Transform* parent);
  void ApplyObject(GameObject& object, const nlohmann::json& json, const std::string& path, bool isInstance);
  void ApplyObjectKey(GameObject& object, const std::string& key, const nlohmann::json& value, const std::string& path,
                      bool isInstance);
  void ApplyComponent(GameObject& object, const nlohmann::json& json, const std::string& path, bool isInstance);

  std::string fileName_;
  nlohmann::json document_;
  std::vector<Node> nodes_;
  std::vector<GameObject*> built_;
  size_t next_ = 0;
  bool resolved_ = false;
  bool isPrefab_ = false;
  Scene* scene_ = nullptr;
  std::unique_ptr<Context> context_;
  std::vector<std::string> errors_;
};

// Copies an object tree into scene under parent: fields are copied through the component
// declarations and references inside the tree are remapped to the copies. The copy's root is
// left inactive so nothing wakes before the caller has placed it; the caller activates it.
GameObject* CloneTree(const GameObject& original, Scene& scene, Transform* parent);

}  // namespace platform
