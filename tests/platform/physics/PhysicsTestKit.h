#pragma once
// Shared pieces of the physics tests: a component that writes down every contact callback, and
// helpers to build and step small scenes.
#include <string>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"

namespace physicstest {

class ContactLog : public platform::Component {
  COMPONENT(ContactLog)
 public:
  struct Entry {
    long long frame;
    std::string what;   // "enter", "stay", "exit", "collision"
    std::string other;  // the other collider's object
    platform::Collision collision;
  };
  std::vector<Entry> entries;

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  int Count(const std::string& what) const;
  std::vector<std::string> Lines() const;  // "frame what other"
};

// Runs n fixed steps (one per frame).
void Steps(platform::Engine& engine, int n);

platform::GameObject* Make(platform::Engine& engine, const std::string& name, platform::Vector3 position,
                           platform::Transform* parent = nullptr);

}  // namespace physicstest
