/*
 * Looks up fields, methods and component types by name. The registry stores getters rather than
 * types, so a type's tables are built when its getter is first called, which Find does on a match.
 */
#include "platform/core/ComponentType.h"

#include <algorithm>
#include <map>

namespace platform {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  // The first match wins, and the result points into the vector, so it is valid while the vector
  // stays unchanged.
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view method) const {
  for (const MethodInfo& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

namespace {
std::map<std::string, ComponentRegistry::TypeGetter, std::less<>>& Types() {
  // Being local to the function, the map exists by the first Add, whichever source file's static
  // initialisers run first.
  static std::map<std::string, ComponentRegistry::TypeGetter, std::less<>> types;
  return types;
}
}  // namespace

bool ComponentRegistry::Add(const char* name, TypeGetter getter) {
  // A second registration under the same name replaces the first.
  Types()[name] = getter;
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : &it->second();
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (auto& [name, getter] : Types()) names.push_back(name);
  return names;
}

}  // namespace platform
