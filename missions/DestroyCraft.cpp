/*
 * Replaces a crashed craft with a block of loose cubes and pushes them apart. Start works out the
 * centring offset from the cube size and count, so later changes to those fields do not move it.
 * The first ground hit sets controlCollision and calls explode, which builds the pieces before
 * applying the blast.
 */
#include "missions/DestroyCraft.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace missions {

using platform::GameObject;
using platform::Vector3;

REGISTER_COMPONENT(DestroyCraft) {
  using D = DestroyCraft;
  t.Field("cubeSize", &D::cubeSize)
      .Field("cubesInRow", &D::cubesInRow)
      .Field("explosionForce", &D::explosionForce)
      .Field("explosionRadius", &D::explosionRadius)
      .Field("explosionUpward", &D::explosionUpward)
      .Method("explode", &D::explode);
}

void DestroyCraft::Start() {
  // Half the block's edge: 0.2 x 5 x 0.5 = 0.5 with the defaults.
  cubesPivotDistance = cubeSize * static_cast<float>(cubesInRow) * 0.5f;
  cubesPivot = {cubesPivotDistance, cubesPivotDistance, cubesPivotDistance};
  controlCollision = false;
}

void DestroyCraft::OnCollisionEnter(const platform::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("environment") || controlCollision) return;
  // Set before the blast so that further contacts do not shatter the craft again. explode() itself
  // does not check it.
  controlCollision = true;
  explode();
}

void DestroyCraft::explode() {
  // This call carries on after the switch-off; the transform still supplies the position for the
  // pieces and the blast.
  gameObject().SetActive(false);
  for (int x = 0; x < cubesInRow; ++x)
    for (int y = 0; y < cubesInRow; ++y)
      for (int z = 0; z < cubesInRow; ++z) createPiece(x, y, z);
  const Vector3 here = transform().position();
  // The pieces must already exist to be found here. Other bodies within the radius are pushed too.
  for (platform::Collider* collider : platform::Physics::OverlapSphere(here, explosionRadius)) {
    if (platform::Rigidbody* body = collider->attachedRigidbody())
      body->AddExplosionForce(explosionForce, here, explosionRadius, explosionUpward);
  }
}

void DestroyCraft::createPiece(int x, int y, int z) {
  GameObject* piece = platform::SceneManager::GetActiveScene().CreateObject("Piece");
  const Vector3 offset = Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)} * cubeSize;
  // With the defaults, indices 0 to 4 give offsets from -0.5 to 0.3 on each axis. The grid follows
  // the world axes, not the craft's rotation.
  piece->transform().SetPosition(transform().position() + offset - cubesPivot);
  piece->transform().SetLocalScale({cubeSize, cubeSize, cubeSize});
  piece->AddComponent<platform::MeshRenderer>()->SetMesh(platform::MeshDescription::Of(platform::MeshDescription::Shape::Box));
  piece->AddComponent<platform::BoxCollider>();
  piece->AddComponent<platform::Rigidbody>()->SetMass(cubeSize);
}

}  // namespace missions
