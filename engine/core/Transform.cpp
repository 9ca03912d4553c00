/*
 * Keeps each object's pose relative to its parent and works out world values by walking up the
 * parent chain on each call, with nothing cached. World setters go the other way: they turn the
 * world value into the parent's space and store the local one. The hierarchy itself lives in
 * owning lists, a parent's children or the scene's roots, so moving or reordering an object means
 * moving its unique_ptr between or within those lists while parent_ is kept in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector3 Mul(const Vector3& a, const Vector3& b) {
  return Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
}
// A zero scale gives 0 rather than infinity, so inverse transforms through a flattened axis yield
// 0 on that axis.
float SafeInv(float v) {
  return v == 0 ? 0 : 1 / v;
}
Vector3 Div(const Vector3& a, const Vector3& b) {
  return Vector3(a.x * SafeInv(b.x), a.y * SafeInv(b.y), a.z * SafeInv(b.z));
}

// The list that owns `obj`: the parent's children, or the roots of the object's scene when
// `parent` is null.
std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& obj, Transform* parent) {
  return parent ? const_cast<std::vector<std::unique_ptr<GameObject>>&>(parent->gameObject().children())
                : const_cast<std::vector<std::unique_ptr<GameObject>>&>(obj.scene()->roots());
}
}  // namespace

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::childCount() const {
  return static_cast<int>(owner_->children_.size());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[index]->transform_;
}

Transform* Transform::Find(std::string_view name) const {
  const Transform* at = this;
  // For "a/b" the first pass looks for "a", then `name` becomes "b" and the search goes on below
  // it. The first child with a matching name is taken, with no return to a later namesake.
  while (at) {
    const size_t slash = name.find('/');
    const std::string_view part = name.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& c : at->owner_->children_)
      if (c->name() == part) {
        next = &c->transform_;
        break;
      }
    if (!next || slash == std::string_view::npos) return const_cast<Transform*>(next);
    name = name.substr(slash + 1);
    at = next;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  auto& siblings = SiblingsOf(*owner_, parent_);
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = SiblingsOf(*owner_, parent_);
  const int from = GetSiblingIndex();
  if (from < 0) return;
  // Clamped to the size less one because the object is taken out first: moving A to 2 in A, B, C
  // leaves B, C, and inserting at 2 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  auto owned = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

// A transform counts as a child of itself, which lets SetParent refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // World values must be read before parent_ changes, since they are worked out through it.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  auto& from = SiblingsOf(*owner_, parent_);
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == owner_; });
  if (it == from.end()) return;
  // Holds ownership while the object is in neither list, so erasing the emptied slot does not
  // destroy it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);

  parent_ = newParent;
  Scene* scene = newParent ? newParent->owner_->scene_ : owner_->scene_;
  if (scene != owner_->scene_) owner_->SetSceneRecursive(scene);
  SiblingsOf(*owner_, parent_).push_back(std::move(owned));

  // SetPosition and SetRotation already convert through the new parent here.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    localScale_ = Div(worldScale, parentScale);
  }
  owner_->RefreshActivity(parent_ ? parent_->owner_->ChildrenActive() : true);
}

// Scale, then rotation, then offset, then the same in each ancestor. Unrotated at x = 1 with scale
// 2, local x = 1 becomes 3.
Vector3 Transform::TransformPoint(const Vector3& p) const {
  const Vector3 local = localPosition_ + localRotation_ * Mul(localScale_, p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes the outermost ancestor first, then this level in reverse order: x = 3 in the example
// above gives (3 - 1) / 2 = 1.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Div(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  const Vector3 local = localRotation_ * Mul(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return Div(localRotation_.Inverse() * inParent, localScale_);
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = (parent_ ? parent_->rotation().Inverse() * q : q).normalized();
}

// Multiplies scales axis by axis and ignores rotations between levels.
Vector3 Transform::lossyScale() const {
  return parent_ ? Mul(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  if (relativeTo == Space::World)
    SetPosition(position() + delta);
  else
    SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes; the world case multiplies on the
  // left.
  if (relativeTo == Space::Self)
    localRotation_ = (localRotation_ * q).normalized();
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self)
    localRotation_ = (localRotation_ * Quaternion::AngleAxis(angle, axis)).normalized();
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  const Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from `point`: half a turn about the y axis through x = 1 takes x = 2 to 0.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 dir = worldPosition - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
