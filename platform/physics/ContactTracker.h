#pragma once
// Turns the touching collider pairs of each step into trigger enter / stay / exit and collision
// enter, and sends them once the step is over. Pairs are keyed by registration ids, so the order
// of the callbacks never depends on pointer values.
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collision.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

class ContactTracker {
 public:
  struct Side {
    unsigned id = 0;  // collider registration id
    Ref<Collider> collider;
    Ref<Rigidbody> body;  // its rigid body in the world, if any
    Vector3 velocity;     // of its body (or moving static collider) before the step
  };
  struct Pair {
    Side a, b;  // a.id < b.id
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // normals point from b towards a
  };

  // pairs: this step's touching pairs, sorted by (a.id, b.id), without duplicates.
  void Update(std::vector<Pair> pairs);
  // Sends what the last Update found. Callbacks may change the world freely.
  void Dispatch();
  // A collider left the world: its pairs end without an exit.
  void Forget(unsigned colliderId);
  void Clear();

  const std::vector<Pair>& triggerPairs() const { return triggers_; }

 private:
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  struct Event {
    Kind kind;
    Pair pair;
  };
  void Send(Kind kind, const Side& self, const Side& other, const Pair& pair, bool selfIsA);

  std::vector<Pair> triggers_;               // overlapping trigger pairs of the last step
  std::vector<std::pair<unsigned, unsigned>> touching_;  // touching collision pairs of the last step
  std::vector<Event> events_;
};

}  // namespace platform
