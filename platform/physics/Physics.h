#pragma once
// Queries and settings of the current engine's physics world. Distances may be Mathf::Infinity.
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;

class Physics {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = ~0;

  // Closest hit along the ray.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = AllLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = AllLayers);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = AllLayers,
                                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the ray; colliders it overlaps at the start are not reported.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int layerMask = AllLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere, in the order they were enabled.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  // Layers 0..31; the matrix is symmetric and applies to contacts and triggers.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static Vector3 gravity();  // default (0, -9.81, 0)
  static void SetGravity(Vector3 g);

  static bool queriesHitTriggers;  // default true
};

}  // namespace platform
