/*
 * Stores a local pose for each object, derives the world pose on demand, and links transforms into
 * a tree through pointers that own nothing. World setters convert their value into the parent's
 * space and store it as a local one. Pose changes mark the transform and its descendants dirty,
 * and the next world read refreshes dirty ancestors before the transform itself. Reparenting
 * changes both ends of the link and then tells the owning object.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

// Cuts the links on both sides, so parent and child can be freed in either order.
Transform::~Transform() {
  for (Transform* child : children_) child->parent_ = nullptr;
  if (parent_) parent_->RemoveChild(this);
}

// Searched from the back: children are freed last first.
void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.rbegin(), children_.rend(), child);
  // A reverse iterator's base lies one element further on, so it is advanced first. Removing B
  // from A, B, C, the plain base would be C and the advanced one is B.
  if (it != children_.rend()) children_.erase(std::next(it).base());
}

void Transform::MarkDirty() {
  // A clean transform has clean ancestors, so a dirty one has dirty descendants already.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // The parent's getters bring its own cache up to date first, which keeps the rule that a clean
    // transform has clean ancestors. The local matrix stands on the right so that it is applied
    // before the parent's.
    world_ = parent_->localToWorldMatrix() * local;
    // Rotation is combined separately instead of being read back from the matrix, so scale does
    // not enter into it.
    worldRotation_ = parent_->rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  worldPosition_ = world_.MultiplyPoint3x4(Vector3::zero());
  dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}

Vector3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

// Multiplies scales axis by axis up the chain and ignores rotations: 2 under a parent of 3 gives
// 6.
Vector3 Transform::lossyScale() const {
  Vector3 scale = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) scale = Vector3::Scale(scale, p->localScale_);
  return scale;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left to get the
  // local part back.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  // Normalizing on each store keeps rounding errors from building up over repeated turns.
  localRotation_ = Quaternion::Normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  MarkDirty();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return localToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return worldToLocalMatrix().MultiplyPoint3x4(world);
}

// Uses rotation only, so position and scale have no effect on the result.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return Quaternion::Inverse(rotation()) * world;
}

// The delta is in world units in both modes; Self only turns it to the transform's axes. Under an
// unrotated parent scaled by 2, a move of 1 changes the local position by 0.5.
void Transform::Translate(const Vector3& delta, Space relativeTo) {
  if (relativeTo == Space::Self)
    SetPosition(position() + TransformDirection(delta));
  else
    SetPosition(position() + delta);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulerDegrees);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 direction = worldPoint - position();
  // A point closer than about 1e-6 gives no usable direction, so the rotation is kept.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself, so parenting to itself is refused too.
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose has to be read while the old parent is still linked.
  Vector3 position = this->position();
  Quaternion rotation = this->rotation();
  Vector3 scale = lossyScale();
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(position);
      localRotation_ = Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * rotation);
      Vector3 parentScale = parent_->lossyScale();
      // Divides out the new parent's scale: a world scale of 6 under a parent of 3 becomes 2. An
      // axis where the parent's scale is 0 gets 0 in place of a division by zero.
      localScale_ = Vector3{parentScale.x != 0 ? scale.x / parentScale.x : 0,
                            parentScale.y != 0 ? scale.y / parentScale.y : 0,
                            parentScale.z != 0 ? scale.z / parentScale.z : 0};
    } else {
      localPosition_ = position;
      localRotation_ = rotation;
      localScale_ = scale;
    }
  }
  MarkDirty();
  // Comes last because the owner may look at the new parent and pose.
  owner_.OnParentChanged();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Does nothing for a root, whose order is not kept here.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal, so index counts positions among the other siblings. Moving A to 2
  // in A, B, C leaves B, C and then gives B, C, A; a larger index ends the same way.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// An empty path returns this transform, and inactive objects are found as well.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B" means the same as "A/B".
    if (name.empty()) continue;
    const Transform* next = nullptr;
    // Takes the first child with the name and never goes back: if "B" is missing there, a second
    // "A" is not tried.
    for (Transform* child : current->children_)
      if (child->gameObject().name() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace platform
