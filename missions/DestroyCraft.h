#pragma once
// A prop craft that shatters when it hits the ground: on its first collision with an object
// tagged exactly "environment" it switches itself off and leaves cubesInRow^3 small cubes with
// rigid bodies where it was, blown apart by an explosion force.
//
// Scene: on a prop craft with a rigid body and a collider; the cube size, count and the blast.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collision.h"

namespace missions {

class DestroyCraft : public platform::Component {
  COMPONENT(DestroyCraft)
 public:
  float cubeSize = 0.2f;
  int cubesInRow = 5;
  float explosionForce = 50;
  float explosionRadius = 4;
  float explosionUpward = 0.4f;

  // Per run, computed when the component starts.
  float cubesPivotDistance = 0;
  platform::Vector3 cubesPivot;
  bool controlCollision = false;  // already exploded

  void Start() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void explode();
  void createPiece(int x, int y, int z);
};

}  // namespace missions
