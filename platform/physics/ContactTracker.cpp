/*
 * Compares each step's touching pairs with the previous step's and delivers the differences as
 * component callbacks. Update fills events_ and keeps triggers_ and touching_ as its memory for
 * the next call; Dispatch then empties events_ and tells both sides of each pair. Forget removes a
 * collider from that memory, so a later touch with it counts as new.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

// Must match the order GatherContacts sorts by, since the merge in Update walks both lists with
// it.
bool KeyLess(const ContactTracker::Pair& x, const ContactTracker::Pair& y) {
  return x.a.id != y.a.id ? x.a.id < y.a.id : x.b.id < y.b.id;
}

// Every component of an active object hears of its contacts, enabled or not.
template <class Call>
void SendToObject(GameObject* object, Call call) {
  if (!object || !object->activeInHierarchy() || object->destroyPending()) return;
  // Iterates over a copy, because a callback may add or remove components. Each entry is checked
  // again before its call, as an earlier callback may have destroyed it or switched the object
  // off.
  std::vector<Ref<Component>> components;
  components.reserve(object->components().size());
  for (auto& c : object->components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    if (!c || c->destroyPending() || !object->activeInHierarchy()) continue;
    call(*c);
  }
}

}  // namespace

void ContactTracker::Update(std::vector<Pair> pairs) {
  events_.clear();
  std::vector<Pair> triggers;
  std::vector<std::pair<unsigned, unsigned>> touching;
  for (auto& p : pairs) {
    if (p.trigger) {
      triggers.push_back(p);
    } else {
      touching.emplace_back(p.a.id, p.b.id);
    }
  }

  // Merge this step's trigger pairs with the last step's.
  size_t i = 0, j = 0;
  std::vector<Event> enters, stays, exits;
  while (i < triggers.size() || j < triggers_.size()) {
    // With 1-2 and 1-5 now and 1-2 and 3-4 before, 1-2 stays, 1-5 sorts before 3-4 and enters, and
    // 3-4 exits.
    if (j == triggers_.size() || (i < triggers.size() && KeyLess(triggers[i], triggers_[j]))) {
      enters.push_back(Event{Kind::TriggerEnter, triggers[i++]});
    } else if (i == triggers.size() || KeyLess(triggers_[j], triggers[i])) {
      exits.push_back(Event{Kind::TriggerExit, triggers_[j++]});
    } else {
      stays.push_back(Event{Kind::TriggerStay, triggers[i]});
      ++i;
      ++j;
    }
  }
  for (auto* list : {&enters, &stays, &exits})
    for (auto& e : *list) events_.push_back(std::move(e));

  for (auto& p : pairs) {
    if (p.trigger) continue;
    auto key = std::make_pair(p.a.id, p.b.id);
    // touching_ still holds the last step here and is sorted because its pairs arrived sorted. A
    // pair that parts for even one step gets a new enter.
    if (!std::binary_search(touching_.begin(), touching_.end(), key))
      events_.push_back(Event{Kind::CollisionEnter, std::move(p)});
  }
  triggers_ = std::move(triggers);
  touching_ = std::move(touching);
}

void ContactTracker::Forget(unsigned colliderId) {
  auto involves = [colliderId](unsigned a, unsigned b) { return a == colliderId || b == colliderId; };
  triggers_.erase(std::remove_if(triggers_.begin(), triggers_.end(),
                                 [&](const Pair& p) { return involves(p.a.id, p.b.id); }),
                  triggers_.end());
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                 [&](const std::pair<unsigned, unsigned>& p) { return involves(p.first, p.second); }),
                  touching_.end());
}

void ContactTracker::Clear() {
  triggers_.clear();
  touching_.clear();
  events_.clear();
}

void ContactTracker::Dispatch() {
  // Taken out first: a callback may step into the world and start a new list.
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    Send(e.kind, e.pair.a, e.pair.b, e.pair, true);
    Send(e.kind, e.pair.b, e.pair.a, e.pair, false);
  }
}

void ContactTracker::Send(Kind kind, const Side& self, const Side& other, const Pair& pair, bool selfIsA) {
  Collider* selfCollider = self.collider.get();
  Collider* otherCollider = other.collider.get();
  // An earlier callback may have destroyed either collider; the event is then dropped.
  if (!selfCollider || !otherCollider) return;
  GameObject* objects[2] = {&selfCollider->gameObject(), nullptr};
  // The body's object hears of it too, but only if it differs from the collider's, so that no
  // component is called twice.
  if (Rigidbody* body = self.body.get(); body && &body->gameObject() != objects[0]) objects[1] = &body->gameObject();

  Collision collision;
  if (kind == Kind::CollisionEnter) {
    collision.collider = otherCollider;
    collision.gameObject = &otherCollider->gameObject();
    collision.rigidbody = other.body.get();
    // For a receiver falling at (0, -5, 0) onto something at rest this is (0, 5, 0).
    collision.relativeVelocity = other.velocity - self.velocity;
    collision.contacts = pair.contacts;
    // Stored normals point towards a, which suits a as receiver; for b they are turned round.
    if (!selfIsA)
      for (auto& c : collision.contacts) c.normal = -c.normal;
  }
  for (GameObject* object : objects) {
    if (!object) continue;
    SendToObject(object, [&](Component& c) {
      switch (kind) {
        case Kind::TriggerEnter: c.OnTriggerEnter(*otherCollider); break;
        case Kind::TriggerStay: c.OnTriggerStay(*otherCollider); break;
        case Kind::TriggerExit: c.OnTriggerExit(*otherCollider); break;
        case Kind::CollisionEnter: c.OnCollisionEnter(collision); break;
      }
    });
  }
}

}  // namespace platform
