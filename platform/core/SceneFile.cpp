/*
 * Turns scene and prefab JSON into objects. A scene is parsed and flattened into nodes_, with
 * parents ahead of their children, and Step builds those a few at a time into built_; references
 * by path wait in the context until the last object exists. A prefab is built in one go as a
 * hidden template, and an instance is a copy from CloneTree with the instance's own keys applied
 * on top. nodes_ points into document_, so the document must stay unchanged until building ends.
 * Content faults are gathered in errors_, so that building can go on past them.
 */
#include "platform/core/SceneFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace platform {

using nlohmann::json;

namespace {

// The library's message without its "[json.exception.out_of_range.406] " prefix.
std::string JsonMessage(const json::exception& e) {
  std::string message = e.what();
  const size_t close = message.find("] ");
  // rfind with position 0 tests only the start of the text. A message without the prefix is
  // returned whole.
  return message.rfind("[json.exception.", 0) == 0 && close != std::string::npos ? message.substr(close + 2) : message;
}

// "line 3, column 14" for a byte offset into text.
std::string PositionOf(std::string_view text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where in text the first number lies that a double cannot hold ("1e400"), or npos: the JSON
// library reports such a number without its position.
size_t FirstOverflowingNumber(std::string_view text) {
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skipping the character after a backslash keeps an escaped quote from ending the string.
      // Digits inside strings must not be taken for numbers.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) continue;
    // The token is the longest run of number characters. In "[1e400]" it starts at 1 and ends
    // before 6, and since it overflows the result is 1.
    size_t end = i;
    while (end < text.size() && std::strchr("+-.eE0123456789", text[end]) != nullptr) ++end;
    const std::string token(text.substr(i, end - i));
    // strtod sets errno only on failure, so a value left from an earlier call has to be cleared
    // first.
    errno = 0;
    const double value = std::strtod(token.c_str(), nullptr);
    // ERANGE may also be set for a number too small to hold, such as 1e-400; only an infinite
    // result means overflow.
    if (errno == ERANGE && std::isinf(value)) return i;
    // The loop's own increment then lands on the first character after the token.
    i = end - 1;
  }
  return std::string_view::npos;
}

bool ParseJson(std::string_view text, const std::string& fileName, json& out, std::vector<std::string>& errors) {
  try {
    out = json::parse(text.begin(), text.end());
    return true;
  } catch (const json::parse_error& e) {
    std::string message = e.what();
    size_t cut = message.find("syntax error");
    // The library counts bytes from 1 and PositionOf takes an offset from 0. A byte of 0 is kept
    // at 0, as subtracting would wrap around.
    errors.push_back(fileName + ": " + PositionOf(text, e.byte > 0 ? e.byte - 1 : 0) + ": malformed JSON: " +
                     (cut != std::string::npos ? message.substr(cut) : message));
    return false;
  } catch (const json::exception& e) {
    // Every other fault of the library while reading (a number beyond double range) is a
    // content error of this file too.
    const size_t at = FirstOverflowingNumber(text);
    errors.push_back(fileName + ": " + (at != std::string_view::npos ? PositionOf(text, at) + ": " : "") +
                     "malformed JSON: " + JsonMessage(e));
    return false;
  }
}

// Has to match the keys handled further down. "children" and "prefab" are listed so that they are
// not reported as unknown, though ApplyObjectKey does nothing for them: Flatten and BuildNode read
// them.
const std::vector<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation",
                                              "scale", "components", "children", "prefab"};

}  // namespace

// The load context of one file: paths resolve among the objects this file built.
class SceneBuilder::Context : public LoadContext {
 public:
  Context(SceneBuilder& builder) : builder_(builder) {}

  // Stores the current object path and field with the request, because both will have moved on by
  // the time ResolveAll reports a dangling path.
  void ResolveLater(const std::string& path, std::function<void(GameObject*)> assign) override {
    pending_.push_back(Pending{path, std::move(assign), objectPath, field});
  }

  // Needs builder_.scene_, which Step and LoadPrefab set before they load any field.
  GameObject* LoadPrefabTemplate(const std::string& name) override {
    return SceneBuilder::LoadPrefab(*builder_.scene_, name, builder_.errors_);
  }

  // Builds the message from the outside in, leaving out what is empty: file name, then object
  // path, then field 'tag', then the text.
  void Error(const std::string& message) override {
    std::string where = builder_.fileName_;
    if (!objectPath.empty()) where += ": " + objectPath;
    if (!field.empty()) where += ": field '" + field + "'";
    builder_.errors_.push_back(where + ": " + message);
  }

  // Runs after all objects of the file are built, so a reference may point forward. assign is
  // called with null for a dangling path too, after the error is recorded. It must not call
  // ResolveLater, which would grow the list being walked.
  void ResolveAll() {
    for (auto& p : pending_) {
      GameObject* target = Lookup(p.path);
      objectPath = p.objectPath;
      field = p.field;
      if (!target) Error("dangling reference '" + p.path + "'");
      p.assign(target);
    }
    pending_.clear();
    objectPath.clear();
    field.clear();
  }

  std::string objectPath;

 private:
  GameObject* Lookup(const std::string& path) const {
    // In a prefab, paths start below its root: "." or an empty path is the root itself, and
    // "./Icon" means the same as "Icon".
    if (builder_.isPrefab_) {
      if (builder_.built_.empty() || !builder_.built_[0]) return nullptr;
      GameObject* root = builder_.built_[0];
      if (path == "." || path.empty()) return root;
      std::string_view p(path);
      if (p.substr(0, 2) == "./") p.remove_prefix(2);
      Transform* t = root->transform().Find(p);
      return t ? &t->gameObject() : nullptr;
    }
    std::string_view p(path);
    size_t slash = p.find('/');
    std::string_view first = p.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
    // Roots built by this file, in file order.
    for (size_t i = 0; i < builder_.nodes_.size(); ++i) {
      // A parent of -1 marks a root. Names are compared with the built object's current name, and
      // a root without the rest of the path lets the next one of that name be tried.
      if (builder_.nodes_[i].parent != -1) continue;
      GameObject* root = builder_.built_[i];
      if (!root || root->name() != first) continue;
      if (rest.empty()) return root;
      if (Transform* t = root->transform().Find(rest)) return &t->gameObject();
    }
    return nullptr;
  }

  struct Pending {
    std::string path;
    std::function<void(GameObject*)> assign;
    std::string objectPath;
    std::string field;
  };
  SceneBuilder& builder_;
  std::vector<Pending> pending_;
};

// The context keeps a reference to this builder, so the builder must stay at one address for as
// long as the context is used.
SceneBuilder::SceneBuilder() : context_(std::make_unique<Context>(*this)) {}
// Defined here, where Context is a complete type, as destroying the unique_ptr requires.
SceneBuilder::~SceneBuilder() = default;

bool SceneBuilder::ParseScene(std::string_view sceneName) {
  std::string path = "scenes/" + std::string(sceneName) + ".json";
  std::string text;
  if (!Resources::ReadText(path, text)) {
    Log::Error("content/" + path + ": scene file not found");
    return false;
  }
  return ParseText(text, "content/" + path);
}

// Prepares one document for Step and creates no objects yet. nodes_, next_ and resolved_ are not
// reset, so a builder serves a single document. Faults that end parsing are logged at once; those
// Flatten finds wait in errors_ until the last Step.
bool SceneBuilder::ParseText(std::string_view text, std::string fileName) {
  fileName_ = std::move(fileName);
  errors_.clear();
  if (!ParseJson(text, fileName_, document_, errors_)) {
    for (auto& e : errors_) Log::Error(e);
    return false;
  }
  if (!document_.is_object() || !document_.contains("objects") || !document_["objects"].is_array()) {
    Log::Error(fileName_ + ": a scene file is an object with an \"objects\" array");
    return false;
  }
  for (const json& object : document_["objects"]) Flatten(object, -1, "", 1);
  return true;
}

// Adds an object ahead of its children, so a parent's index is lower than theirs. Object A with
// child B, followed by root C, gives A at 0 with parent -1, B at 1 with parent 0 and C at 2 with
// parent -1. An entry that is not an object still gets a node, so that BuildNode can report it.
void SceneBuilder::Flatten(const json& object, int parent, const std::string& parentPath, int depth) {
  // Roots have depth 1. The limit bounds the recursion here and the depth of the tree that gets
  // built.
  if (depth > kMaxDepth) {
    errors_.push_back(fileName_ + ": " + parentPath + ": children nested deeper than " + std::to_string(kMaxDepth) +
                      " levels; the deeper objects are skipped");
    return;
  }
  std::string name = object.is_object() && object.contains("name") && object["name"].is_string()
                         ? object["name"].get<std::string>()
                         : (object.is_object() && object.contains("prefab") && object["prefab"].is_string()
                                ? object["prefab"].get<std::string>()
                                : "GameObject");
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  // Taken before the push, so it is this node's own index. Children refer to it by number because
  // nodes_ may reallocate as they are added.
  int index = static_cast<int>(nodes_.size());
  nodes_.push_back(Node{&object, parent, path});
  if (object.is_object() && object.contains("children") && object["children"].is_array())
    for (const json& child : object["children"]) Flatten(child, index, path, depth + 1);
}

// With 3 of 12 nodes done this gives 0.25. A file without objects has nothing to divide by, so it
// stays at 0 until a Step has finished it.
float SceneBuilder::progress() const {
  if (nodes_.empty()) return resolved_ ? 1.0f : 0.0f;
  return static_cast<float>(next_) / static_cast<float>(nodes_.size());
}

// Builds up to maxObjects further nodes and returns true once all are built and references
// resolved. Pass the same scene each time, and a maxObjects of at least 1, or nothing advances.
// Skipped nodes count toward the limit as well. A null in built_ marks a node not built, which
// makes its children be skipped in turn.
bool SceneBuilder::Step(Scene& scene, int maxObjects) {
  scene_ = &scene;
  built_.resize(nodes_.size(), nullptr);
  for (int n = 0; n < maxObjects && next_ < nodes_.size(); ++n, ++next_) {
    const Node& node = nodes_[next_];
    Transform* parent = nullptr;
    if (node.parent >= 0) {
      GameObject* p = built_[static_cast<size_t>(node.parent)];
      if (!p) continue;  // the parent was skipped; so is its subtree
      parent = &p->transform();
    }
    built_[next_] = BuildNode(scene, node, parent);
  }
  if (next_ < nodes_.size()) return false;
  // References are resolved and errors logged a single time; a further call after completion only
  // returns true.
  if (!resolved_) {
    context_->ResolveAll();
    resolved_ = true;
    for (auto& e : errors_) Log::Error(e);
  }
  return true;
}

GameObject* SceneBuilder::BuildNode(Scene& scene, const Node& node, Transform* parent) {
  const json& j = *node.json;
  // Set before any check, so that errors name this node and not the one built before it.
  context_->objectPath = node.path;
  context_->field.clear();
  if (!j.is_object()) {
    context_->Error("an object must be a JSON object, got " + JsonTypeName(j));
    return nullptr;
  }
  GameObject* object = nullptr;
  bool isInstance = false;
  if (j.contains("prefab")) {
    context_->field = "prefab";
    if (!j["prefab"].is_string()) {
      context_->Error("expected a prefab name, got " + JsonTypeName(j["prefab"]));
      return nullptr;
    }
    // Faults found inside the prefab file land in this builder's errors_ and are logged with the
    // scene's own.
    GameObject* source = LoadPrefab(scene, j["prefab"].get<std::string>(), errors_);
    if (!source) {
      context_->Error("unknown prefab '" + j["prefab"].get<std::string>() + "'");
      return nullptr;
    }
    object = CloneTree(*source, scene, parent);
    // CloneTree leaves the copy's root inactive, so the prefab's own state is put back here. An
    // "active" key on the instance can still override it in ApplyObject.
    object->SetActive(source->activeSelf());
    isInstance = true;
  } else {
    // A placeholder name, which stays unless the object has a valid "name" key.
    object = scene.CreateObject("GameObject", parent);
  }
  ApplyObject(*object, j, node.path, isInstance);
  return object;
}

// Applies the keys that are present and leaves the rest as they are, which is how an instance
// keeps its prefab's values. The JSON library stores keys sorted, so "active" comes before
// "components" and "components" before "name", whatever the order in the file. A bad key is
// reported and the next one still applied.
void SceneBuilder::ApplyObject(GameObject& object, const json& j, const std::string& path, bool isInstance) {
  Context& ctx = *context_;
  ctx.objectPath = path;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const json& value = it.value();
    ctx.field = key;
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
      ctx.Error("unknown object key (expected one of name, tag, layer, active, position, rotation, scale, "
                "components, children, prefab)");
      continue;
    }
    // A codec may hit a value the library refuses to convert; catching per key limits the loss to
    // that key.
    try {
      ApplyObjectKey(object, key, value, path, isInstance);
    } catch (const json::exception& e) {
      ctx.Error(JsonMessage(e));
    }
  }
  ctx.field.clear();
}

// Values are read into a local first and set only when the codec accepts them, so a bad value
// leaves the object's current one in place.
void SceneBuilder::ApplyObjectKey(GameObject& object, const std::string& key, const json& value, const std::string& path,
                                  bool isInstance) {
  Context& ctx = *context_;
  if (key == "name") {
    std::string name;
    if (FieldCodec<std::string>::Load(value, name, ctx)) object.SetName(name);
  } else if (key == "tag") {
    std::string tag;
    if (FieldCodec<std::string>::Load(value, tag, ctx)) object.SetTag(tag);
  } else if (key == "layer") {
    int layer = 0;
    if (FieldCodec<int>::Load(value, layer, ctx)) object.SetLayer(layer);
  } else if (key == "active") {
    bool active = true;
    if (FieldCodec<bool>::Load(value, active, ctx)) object.SetActive(active);
  } else if (key == "position") {
    Vector3 v;
    if (FieldCodec<Vector3>::Load(value, v, ctx)) object.transform().SetLocalPosition(v);
  } else if (key == "rotation") {
    Quaternion q = Quaternion::identity();
    if (FieldCodec<Quaternion>::Load(value, q, ctx)) object.transform().SetLocalRotation(q);
  } else if (key == "scale") {
    Vector3 v = Vector3::one();
    float s = 1;
    // A plain number scales evenly, so 2 becomes 2, 2, 2; other values are read as a vector.
    if (value.is_number()) {
      if (FieldCodec<float>::Load(value, s, ctx)) object.transform().SetLocalScale(Vector3{s, s, s});
    } else if (FieldCodec<Vector3>::Load(value, v, ctx)) {
      object.transform().SetLocalScale(v);
    }
  } else if (key == "components") {
    if (!value.is_array()) {
      ctx.Error("expected an array of components, got " + JsonTypeName(value));
      return;
    }
    for (const json& component : value) ApplyComponent(object, component, path, isInstance);
    ctx.objectPath = path;
  }
}

// Without isInstance each entry attaches a new component, so two entries of one type give two
// components. On an instance an entry first looks for a component of its type and changes only the
// fields it names; a type the prefab lacks is attached as new.
void SceneBuilder::ApplyComponent(GameObject& object, const json& j, const std::string& path, bool isInstance) {
  Context& ctx = *context_;
  ctx.objectPath = path;
  ctx.field.clear();
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
    ctx.Error("a component is an object with a \"type\" name");
    return;
  }
  std::string typeName = j["type"].get<std::string>();
  const ComponentType* type = ComponentRegistry::Find(typeName);
  if (!type) {
    ctx.Error("unknown component type '" + typeName + "'");
    return;
  }
  Component* component = nullptr;
  if (isInstance) {
    // An instance's entry overrides the prefab's component of the same type.
    for (auto& c : object.components())
      if (&c->type() == type) {
        component = c.get();
        break;
      }
  }
  if (!component) {
    // Some registered types have no create function; on an instance they can still be overridden
    // when already present.
    if (!type->create) {
      ctx.Error("component type '" + typeName + "' cannot be created on its own");
      return;
    }
    component = object.AttachComponent(type->create());
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type") continue;
    ctx.field = it.key();
    // Handled ahead of the field look-up because it belongs to the component itself and not to the
    // fields its type declares.
    if (it.key() == "enabled") {
      bool enabled = true;
      if (FieldCodec<bool>::Load(it.value(), enabled, ctx)) component->SetEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type->FindField(it.key());
    if (!field) {
      ctx.Error("unknown field of " + typeName);
      continue;
    }
    try {
      field->load(*component, it.value(), ctx);
    } catch (const json::exception& e) {
      ctx.Error(JsonMessage(e));
    }
  }
  ctx.field.clear();
}

// Returns the template for a prefab name, building it in the scene when none is found. It uses a
// builder of its own, so paths resolve within the prefab file. Null means the file was not found,
// did not parse or is not an object; a fault in a key or component is only added to errors and the
// template is still returned.
GameObject* SceneBuilder::LoadPrefab(Scene& scene, const std::string& name, std::vector<std::string>& errors) {
  if (GameObject* existing = scene.FindTemplate(name)) return existing;
  std::string path = "prefabs/" + name + ".json";
  std::string text;
  if (!Resources::ReadText(path, text)) {
    errors.push_back("content/" + path + ": prefab file not found");
    return nullptr;
  }
  SceneBuilder builder;
  builder.fileName_ = "content/" + path;
  // Switches Lookup to paths relative to the prefab's root.
  builder.isPrefab_ = true;
  builder.scene_ = &scene;
  if (!ParseJson(text, builder.fileName_, builder.document_, errors)) return nullptr;
  if (!builder.document_.is_object()) {
    errors.push_back(builder.fileName_ + ": a prefab file is one object");
    return nullptr;
  }
  GameObject* root = scene.CreateTemplate(name);
  // The root takes slot 0 in both lists by hand, as CreateTemplate has already made it. Lookup
  // expects it there, and its direct children get parent 0.
  builder.nodes_.push_back(Node{&builder.document_, -1, name});
  builder.built_.push_back(root);
  builder.ApplyObject(*root, builder.document_, name, false);
  // Children of the template are built as ordinary objects under it; as the root belongs to no
  // scene they never wake up.
  if (builder.document_.contains("children") && builder.document_["children"].is_array()) {
    // The root counts as depth 1, so its children start at 2.
    for (const json& child : builder.document_["children"]) builder.Flatten(child, 0, name, 2);
  }
  // Skips the root, which ApplyObject has already filled in.
  builder.next_ = 1;
  builder.built_.resize(builder.nodes_.size(), nullptr);
  for (; builder.next_ < builder.nodes_.size(); ++builder.next_) {
    const Node& node = builder.nodes_[builder.next_];
    GameObject* p = builder.built_[static_cast<size_t>(node.parent)];
    if (!p) continue;
    if (!node.json->is_object()) {
      builder.context_->objectPath = node.path;
      builder.context_->field.clear();
      builder.context_->Error("an object must be a JSON object, got " + JsonTypeName(*node.json));
      continue;
    }
    GameObject* child = scene.CreateObject("GameObject", &p->transform());
    // Stored before the check for a nested prefab, so that node keeps a plain object without its
    // keys applied, and its own children are still built beneath it.
    builder.built_[builder.next_] = child;
    if (node.json->contains("prefab")) {
      builder.context_->objectPath = node.path;
      builder.context_->field = "prefab";
      builder.context_->Error("prefabs inside prefabs are not supported");
      continue;
    }
    builder.ApplyObject(*child, *node.json, node.path, false);
  }
  // Must run before this function returns: the waiting callbacks refer to the local builder's
  // context.
  builder.context_->ResolveAll();
  builder.resolved_ = true;
  for (auto& e : builder.errors_) errors.push_back(e);
  return root;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Copies one object and, depth first, its children, but neither components nor active flags; those
// follow once the whole tree exists. Object and transform are both entered in the map, since a
// field may refer to either one.
void CreateCopies(const GameObject& original, Scene& scene, Transform* parent, CloneContext& map,
                  std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
  GameObject* copy = scene.CreateObject(original.name(), parent);
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  copy->transform().SetLocalPosition(original.transform().localPosition());
  copy->transform().SetLocalRotation(original.transform().localRotation());
  copy->transform().SetLocalScale(original.transform().localScale());
  map.map[&original] = copy;
  map.map[&original.transform()] = &copy->transform();
  pairs.emplace_back(&original, copy);
  for (Transform* child : original.transform().children()) {
    // A child about to be destroyed is left out of the copy along with everything below it.
    if (child->gameObject().destroyPending()) continue;
    CreateCopies(child->gameObject(), scene, &copy->transform(), map, pairs);
  }
}

}  // namespace

// Copies a tree in passes: objects first, then empty components, then field values, and last the
// active flags. The returned root is inactive, and the caller switches it on when ready, as
// BuildNode does.
GameObject* CloneTree(const GameObject& original, Scene& scene, Transform* parent) {
  CloneContext map;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  // The root is created inactive so that nothing wakes while fields are still being copied.
  GameObject* root = scene.CreateObject(original.name(), parent);
  root->SetActive(false);
  root->SetTag(original.tag());
  root->SetLayer(original.layer());
  root->transform().SetLocalPosition(original.transform().localPosition());
  root->transform().SetLocalRotation(original.transform().localRotation());
  root->transform().SetLocalScale(original.transform().localScale());
  map.map[&original] = root;
  map.map[&original.transform()] = &root->transform();
  pairs.emplace_back(&original, root);
  for (Transform* child : original.transform().children()) {
    if (child->gameObject().destroyPending()) continue;
    CreateCopies(child->gameObject(), scene, &root->transform(), map, pairs);
  }
  // Components are created for all objects first, so references between them can be remapped.
  std::vector<std::pair<const Component*, Component*>> components;
  for (auto& [from, to] : pairs) {
    for (auto& c : from->components()) {
      // A component whose type has no create function cannot be copied this way and is left out.
      if (c->destroyPending() || !c->type().create) continue;
      std::unique_ptr<Component> copy = c->type().create();
      Component* raw = to->AttachComponent(std::move(copy));
      map.map[c.get()] = raw;
      components.emplace_back(c.get(), raw);
    }
  }
  for (auto& [from, to] : components) {
    // Runs only after the map holds the components of all copied objects, so a field that refers
    // to a later sibling's component can already be remapped. The enabled flag follows once the
    // fields are filled.
    for (const FieldInfo& field : from->type().fields) field.clone(*from, *to, map);
    to->SetEnabled(from->enabled());
  }
  // Below the inactive root these flags wake nothing yet. A child that was switched off in the
  // original is off in the copy as well, and the root is left to the caller.
  for (auto& [from, to] : pairs)
    if (to != root) to->SetActive(from->activeSelf());
  return root;
}

}  // namespace platform
