#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/Records.h"

namespace engine::physics_detail {

namespace {

ContactTracker::Side SideOf(const ColliderRec& r) {
  ContactTracker::Side s;
  s.collider = r.collider;
  s.id = r.id;
  if (r.body) {
    s.body = r.body->rb;
    GameObject* bodyObject = &r.body->rb->gameObject();
    if (bodyObject != &r.collider->gameObject()) s.bodyObject = bodyObject;
  }
  return s;
}

// Whether anything on the collider's object or its body's object handles contact events: pairs where
// neither side listens are not recorded at all.
bool Listens(const ColliderRec& r) {
  if (!r.collider->gameObject().contactListeners().empty()) return true;
  return r.body && !r.body->rb->gameObject().contactListeners().empty();
}

bool ObjectTakesEvents(const GameObject* o) {
  return o && o->activeInHierarchy() && !o->destroying();
}

}  // namespace

void ContactTracker::Begin() {
  current_.clear();
}

void ContactTracker::Clear() {
  current_.clear();
  previous_.clear();
  kept_.clear();
  previousKept_.clear();
  events_.clear();
}

void ContactTracker::AddTrigger(const ColliderRec& x, const ColliderRec& y) {
  if (!Listens(x) && !Listens(y)) return;
  Touch& t = current_.emplace_back();
  const bool swap = y.id < x.id;
  const ColliderRec& a = swap ? y : x;
  const ColliderRec& b = swap ? x : y;
  t.a = a.id;
  t.b = b.id;
  t.kind = kTrigger;
  t.sa = SideOf(a);
  t.sb = SideOf(b);
}

void ContactTracker::AddContact(const ColliderRec& x, const ColliderRec& y, const Vector3& point,
                                const Vector3& normal, float separation, const Vector3& relativeVelocity) {
  if (!Listens(x) && !Listens(y)) return;
  const bool swap = y.id < x.id;
  const uint64_t a = swap ? y.id : x.id;
  const uint64_t b = swap ? x.id : y.id;
  // Points of one manifold arrive together: extend the record they started.
  Touch* t = nullptr;
  if (!current_.empty() && current_.back().a == a && current_.back().b == b &&
      current_.back().kind == kCollision)
    t = &current_.back();
  if (!t) {
    t = &current_.emplace_back();
    t->a = a;
    t->b = b;
    t->kind = kCollision;
    t->sa = SideOf(swap ? y : x);
    t->sb = SideOf(swap ? x : y);
    t->relativeVelocity = swap ? -relativeVelocity : relativeVelocity;
    t->minSeparation = separation;
  }
  const Contact c{point, swap ? -normal : normal, separation};
  t->minSeparation = std::min(t->minSeparation, separation);
  if (t->count < static_cast<int>(t->contacts.size())) {
    t->contacts[static_cast<size_t>(t->count++)] = c;
  } else {
    // Keep the deepest points.
    auto worst =
        std::max_element(t->contacts.begin(), t->contacts.end(),
                         [](const Contact& p, const Contact& q) { return p.separation < q.separation; });
    if (c.separation < worst->separation) *worst = c;
  }
}

void ContactTracker::Merge(Touch& into, const Touch& from) {
  into.minSeparation = std::min(into.minSeparation, from.minSeparation);
  for (int i = 0; i < from.count; ++i) {
    const Contact& c = from.contacts[static_cast<size_t>(i)];
    if (into.count < static_cast<int>(into.contacts.size())) {
      into.contacts[static_cast<size_t>(into.count++)] = c;
      continue;
    }
    auto worst =
        std::max_element(into.contacts.begin(), into.contacts.end(),
                         [](const Contact& p, const Contact& q) { return p.separation < q.separation; });
    if (c.separation < worst->separation) *worst = c;
  }
}

bool ContactTracker::Live(const Side& s) {
  Collider* c = s.collider.get();
  if (!c || PhysicsWorld::LiveId(*c) != s.id || !c->enabled() || c->destroying()) return false;
  return ObjectTakesEvents(&c->gameObject());
}

void ContactTracker::FinishAndDispatch() {
  order_.clear();
  order_.reserve(current_.size());
  for (uint32_t i = 0; i < current_.size(); ++i) order_.emplace_back(KeyOf(current_[i]), i);
  std::sort(order_.begin(), order_.end());

  events_.clear();
  kept_.clear();
  size_t p = 0;
  auto exitFrom = [&](const Touch& gone) {
    // A collider that was destroyed, disabled or deactivated leaves silently.
    if (Live(gone.sa) && Live(gone.sb)) events_.push_back({kExit, &gone});
  };
  auto previousAt = [&](size_t i) -> const Touch& { return previous_[previousKept_[i]]; };
  for (size_t i = 0; i < order_.size();) {
    const uint32_t index = order_[i].second;
    Touch& t = current_[index];
    size_t j = i + 1;
    for (; j < order_.size() && order_[j].first == order_[i].first; ++j) Merge(t, current_[order_[j].second]);
    const Key key = order_[i].first;
    i = j;
    while (p < previousKept_.size() && KeyOf(previousAt(p)) < key) exitFrom(previousAt(p++));
    const bool known = p < previousKept_.size() && KeyOf(previousAt(p)) == key;
    if (known) ++p;
    if (!Live(t.sa) || !Live(t.sb)) continue;
    // A new solid pair needs real contact; one already touching lasts while it has points at all.
    if (!known && t.kind == kCollision && t.minSeparation > 0) continue;
    std::sort(t.contacts.begin(), t.contacts.begin() + t.count,
              [](const Contact& x, const Contact& y) { return x.separation < y.separation; });
    events_.push_back({known ? kStay : kEnter, &t});
    kept_.push_back(index);
  }
  while (p < previousKept_.size()) exitFrom(previousAt(p++));
  // Endings first, so a pair that changes kind (a solid turned trigger) ends one contact before it begins the
  // other.
  std::stable_partition(events_.begin(), events_.end(), [](const Event& e) { return e.phase == kExit; });

  for (const Event& e : events_) Deliver(e);
  previous_.swap(current_);
  previousKept_.swap(kept_);
}

void ContactTracker::Deliver(const Event& e) {
  const Touch& t = *e.touch;
  if (!Live(t.sa) || !Live(t.sb)) return;
  DeliverTo(&t.sa.collider->gameObject(), e, true);
  if (GameObject* o = t.sa.bodyObject.get()) DeliverTo(o, e, true);
  if (!Live(t.sa) || !Live(t.sb)) return;
  DeliverTo(&t.sb.collider->gameObject(), e, false);
  if (GameObject* o = t.sb.bodyObject.get()) DeliverTo(o, e, false);
}

// Every behaviour of the object that handles contact events hears the event (also disabled ones, so a handler
// can switch a script on in response); each call first checks that neither side was destroyed, deactivated or
// disabled meanwhile.
void ContactTracker::DeliverTo(GameObject* target, const Event& e, bool asA) {
  const Touch& t = *e.touch;
  if (target->contactListeners().empty() || !ObjectTakesEvents(target) || !Live(t.sa) || !Live(t.sb)) return;
  receivers_.clear();
  for (Behaviour* b : target->contactListeners()) receivers_.emplace_back(b);
  const Side& self = asA ? t.sa : t.sb;
  const Side& other = asA ? t.sb : t.sa;
  Collision collision;
  if (t.kind == kCollision) {
    collision.collider = other.collider;
    collision.rigidbody = other.body;
    collision.relativeVelocity = asA ? t.relativeVelocity : -t.relativeVelocity;
    if (e.phase != kExit) {
      collision.contactCount = t.count;
      for (int i = 0; i < t.count; ++i) {
        const Contact& c = t.contacts[static_cast<size_t>(i)];
        ContactPoint& cp = collision.contacts[static_cast<size_t>(i)];
        cp.point = c.point;
        cp.normal = asA ? c.normal : -c.normal;
        cp.separation = c.separation;
        cp.thisCollider = self.collider;
        cp.otherCollider = other.collider;
      }
    }
  }
  // Behaviours added by a handler hear from the next step on. Only a handler can change what is live, so the
  // checks are repeated after each call.
  bool called = false;
  for (size_t i = 0; i < receivers_.size(); ++i) {
    Behaviour* b = receivers_[i].get();
    if (!b) continue;
    if (called && (!ObjectTakesEvents(target) || !Live(t.sa) || !Live(t.sb))) return;
    called = true;
    Collider& otherCollider = *other.collider;
    if (t.kind == kTrigger) {
      switch (e.phase) {
        case kEnter:
          b->OnTriggerEnter(otherCollider);
          break;
        case kStay:
          b->OnTriggerStay(otherCollider);
          break;
        case kExit:
          b->OnTriggerExit(otherCollider);
          break;
      }
    } else {
      switch (e.phase) {
        case kEnter:
          b->OnCollisionEnter(collision);
          break;
        case kStay:
          b->OnCollisionStay(collision);
          break;
        case kExit:
          b->OnCollisionExit(collision);
          break;
      }
    }
  }
}

}  // namespace engine::physics_detail
