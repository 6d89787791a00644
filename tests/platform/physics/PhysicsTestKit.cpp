/*
 * Records contact callbacks with the frame they arrive in, and builds and steps small scenes.
 * Entries stay in order of arrival, and the frame comes from the current engine, so one must exist
 * while callbacks run.
 */
#include "PhysicsTestKit.h"

#include "platform/physics/Collider.h"

namespace physicstest {

using namespace platform;

REGISTER_COMPONENT(ContactLog) {}

namespace {
long long Frame() { return Engine::Current().frameCount(); }
}  // namespace

void ContactLog::OnTriggerEnter(Collider& other) { entries.push_back({Frame(), "enter", other.gameObject().name(), {}}); }
void ContactLog::OnTriggerStay(Collider& other) { entries.push_back({Frame(), "stay", other.gameObject().name(), {}}); }
void ContactLog::OnTriggerExit(Collider& other) { entries.push_back({Frame(), "exit", other.gameObject().name(), {}}); }
void ContactLog::OnCollisionEnter(const Collision& collision) {
  // The entry holds its own Collision, so tests can read it after the callback has returned.
  entries.push_back({Frame(), "collision", collision.gameObject->name(), collision});
}

int ContactLog::Count(const std::string& what) const {
  int n = 0;
  for (auto& e : entries) n += e.what == what;
  return n;
}

std::vector<std::string> ContactLog::Lines() const {
  std::vector<std::string> out;
  for (auto& e : entries) out.push_back(std::to_string(e.frame) + " " + e.what + " " + e.other);
  return out;
}

void Steps(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.RunFrame(0.02f);
}

GameObject* Make(Engine& engine, const std::string& name, Vector3 position, Transform* parent) {
  GameObject* g = engine.activeScene().CreateObject(name, parent);
  // This is a world position even under a parent: x 33 under a parent at x 30 is 3 away from it.
  g->transform().SetPosition(position);
  return g;
}

}  // namespace physicstest
