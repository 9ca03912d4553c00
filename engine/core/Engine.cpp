/*
 * Runs the game loop and owns what it works on: two scenes of objects, the per-hook lists of
 * behaviours, the start queue, delayed calls, routines and subsystems. Tick advances one frame in
 * a fixed order and frees what was marked for destruction near its end. Hooks can create, disable
 * or destroy objects while the engine walks its lists, so the code marks first and frees later:
 * list slots become null, routines and calls get a flag, and objects passed to Destroy wait in a
 * queue. Work that outlives a call holds a Ref, which reads as null once its object is gone.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Game time is summed from float frame steps; a due time within this margin counts as reached, so that a
// delay of 3 s at steps of 0.03 s ends on the hundredth frame.
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

namespace detail {
int64_t CurrentFrame() {
  return Time::frameCount;
}
double CurrentGameTime() {
  return Time::time;
}
}  // namespace detail

Engine::Engine() {
  // Components reach their engine through Current(): a second one would take the first one's objects'
  // hooks and services, and leave none current when it ends.
  if (g_current)
    throw std::logic_error(
        "an engine is already running: end it before making another (restart a test world "
        "instead of nesting one)");
  g_current = this;
  Time::Reset();
  Random::InitState(Random::kDefaultSeed);
  active_ = std::make_unique<Scene>("", -1);
  active_->running_ = true;
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  persistent_->running_ = true;
}

// Hooks run first, while both scenes and the subsystems still exist. Freeing the scenes runs
// ~Behaviour, which calls back into OnBehaviourDetached through g_current, so that pointer is
// cleared last. Marking the routines done lets RunRoutines free their coroutine frames without
// resuming one.
Engine::~Engine() {
  for (Scene* s : {active_.get(), persistent_.get()})
    for (auto& root : s->roots_) TearDown(*root, true);
  active_.reset();
  persistent_.reset();
  dyingScenes_.clear();
  for (auto& r : routines_) r->done = true;
  RunRoutines(false);  // only frees the ended ones
  routines_.clear();
  subsystemsByType_.clear();
  while (!subsystems_.empty()) subsystems_.pop_back();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}
Engine* Engine::CurrentOrNull() {
  return g_current;
}

std::unique_ptr<Scene> Engine::NewScene(std::string name, int buildIndex) {
  return std::make_unique<Scene>(std::move(name), buildIndex);
}

// A parent decides the scene, whatever was passed in; with neither, the object goes to the active
// scene.
GameObject* Engine::CreateGameObject(std::string name, Transform* parent, Scene* scene) {
  if (parent) scene = parent->gameObject().scene_;
  if (!scene) scene = active_.get();
  std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name), scene));
  GameObject* obj = owned.get();
  obj->transform_.parent_ = parent;
  if (parent)
    parent->gameObject().children_.push_back(std::move(owned));
  else
    scene->roots_.push_back(std::move(owned));
  IndexName(*obj);
  obj->RefreshActivity(parent ? parent->gameObject().ChildrenActive() : true);
  return obj;
}

void Engine::IndexName(GameObject& obj) {
  nameIndex_[obj.name_].push_back(&obj);
}

void Engine::UnindexName(GameObject& obj) {
  auto it = nameIndex_.find(std::string_view(obj.name_));
  if (it == nameIndex_.end()) return;
  auto& v = it->second;
  v.erase(std::remove(v.begin(), v.end(), &obj), v.end());
  if (v.empty()) nameIndex_.erase(it);
}

namespace {
int Depth(const GameObject* o) {
  int d = 0;
  for (o = o->parentObject(); o; o = o->parentObject()) ++d;
  return d;
}

size_t PlaceAmong(const std::vector<std::unique_ptr<GameObject>>& siblings, const GameObject* o) {
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == o) return i;
  return siblings.size();
}
}  // namespace

bool Engine::HierarchyBefore(const GameObject* a, const GameObject* b) const {
  // An ancestor comes before its descendants; otherwise the order of the two branches where they part.
  int da = Depth(a), db = Depth(b);
  // Lifts the deeper object until both stand at the same depth: with depths 3 and 1, a climbs two
  // levels. If they then meet, one was an ancestor of the other and the smaller original depth
  // comes first.
  for (; da > db; --da) a = a->parentObject();
  for (; db > da; --db) b = b->parentObject();
  if (a == b) return da <= db;
  while (a->parentObject() != b->parentObject()) a = a->parentObject(), b = b->parentObject();
  if (const GameObject* parent = a->parentObject())
    return PlaceAmong(parent->children_, a) < PlaceAmong(parent->children_, b);
  if (a->scene_ != b->scene_) {
    // The running scene first, then the persistent set.
    auto rank = [&](const Scene* s) { return s == active_.get() ? 0 : s == persistent_.get() ? 1 : 2; };
    return rank(a->scene_) < rank(b->scene_);
  }
  return PlaceAmong(a->scene_->roots_, a) < PlaceAmong(a->scene_->roots_, b);
}

// Several objects can share a name, and the index does not keep them in hierarchy order, so each
// active one is compared and the earliest wins.
GameObject* Engine::Find(std::string_view name) const {
  auto it = nameIndex_.find(name);
  if (it == nameIndex_.end()) return nullptr;
  GameObject* first = nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_ && (!first || HierarchyBefore(o, first))) first = o;
  return first;
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
  auto it = nameIndex_.find(name);
  if (it == nameIndex_.end()) return nullptr;
  GameObject* first = nullptr;
  for (GameObject* o : it->second)
    if (!first || HierarchyBefore(o, first)) first = o;
  return first;
}

// Moves the whole tree, since only roots belong directly to a scene's list: a call on a child
// carries its root and siblings along. A root already in the persistent set is left alone.
void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* root = &obj->transform_.root()->gameObject();
  Scene* from = root->scene_;
  if (from == persistent_.get()) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == root; });
  if (it == from->roots_.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  from->roots_.erase(it);
  root->SetSceneRecursive(persistent_.get());
  persistent_->roots_.push_back(std::move(owned));
  root->RefreshActivity(true);
}

void Engine::RunScene(std::unique_ptr<Scene> scene) {
  std::unique_ptr<Scene> old = std::move(active_);
  for (size_t i = 0; i < old->roots_.size(); ++i) TearDown(*old->roots_[i], true);
  // Objects made by the old scene's OnDestroy land in the scene that is ending.
  active_ = std::move(scene);
  old->running_ = false;
  old.reset();
  active_->running_ = true;
  // An Awake may move its root to the persistent set (DontDestroyOnLoad): walk a snapshot of the roots.
  std::vector<Ref<GameObject>> roots;
  roots.reserve(active_->roots_.size());
  for (auto& r : active_->roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (GameObject* root = r.get()) root->RefreshActivity(true);
}

// Runs OnDisable and OnDestroy below `obj` and marks it, before the objects are freed.
void Engine::TearDown(GameObject& obj, bool runHooks) {
  obj.destroying_ = true;
  if (runHooks) {
    // OnDisable runs on all enabled behaviours of the object before the first OnDestroy, so
    // siblings are still there to be reached. Each flag is cleared before its hook, so a nested
    // teardown does not run the hook twice. The loops go by index because a hook may add
    // components.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(obj.components_[i].get());
      if (b && b->inHooks_) {
        b->inHooks_ = false;
        b->OnDisable();
      }
    }
    for (size_t i = 0; i < obj.components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(obj.components_[i].get());
      if (b && b->awoken_) {
        b->awoken_ = false;
        b->OnDestroy();
      }
    }
  }
  obj.activeInHierarchy_ = false;
  for (size_t i = 0; i < obj.children_.size(); ++i) TearDown(*obj.children_[i], runHooks);
}

namespace {
void MarkDestroying(GameObject& obj) {
  for (auto& c : obj.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->CancelInvoke();
  for (auto& child : obj.children()) MarkDestroying(*child);
}
}  // namespace

void Engine::Destroy(GameObject* obj, float delay) {
  if (!obj) return;
  if (delay > 0) {
    delayedDestroys_.push_back({Time::time + delay, Ref<GameObject>(obj)});
    return;
  }
  // The flag makes a second Destroy a no-op. It is set on the whole subtree at once, which keeps
  // Runs from letting further frame hooks through there, while the memory stays valid until
  // ProcessDestroyQueue.
  if (obj->destroying_) return;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroying_ = true;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  MarkDestroying(*obj);
  destroyQueue_.push_back(obj);
}

void Engine::Destroy(Component* c) {
  if (!c) return;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    if (b->destroying_) return;
    b->destroying_ = true;
    b->CancelInvoke();
  }
  destroyComponentQueue_.push_back(c);
}

void Engine::DestroyNow(GameObject* obj) {
  Ref<GameObject> alive(obj);
  TearDown(*obj, true);
  // A hook may have destroyed this very object, or changed the sibling list, so the list is
  // searched only now.
  if (!alive) return;
  Transform* parent = obj->transform_.parent_;
  auto& siblings = parent ? parent->gameObject().children_ : obj->scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == obj; });
  if (it == siblings.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  owned.reset();
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject& obj = c->gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    // Either hook can free this component or its whole object. alive is tested before each later
    // use, and obj is not touched again once the component is gone.
    Ref<Component> alive(c);
    if (b->inHooks_) {
      b->inHooks_ = false;
      b->OnDisable();
    }
    if (alive && b->awoken_) {
      b->awoken_ = false;
      b->OnDestroy();
    }
    if (!alive) return;
  }
  auto& comps = obj.components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
  if (it == comps.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  comps.erase(it);
  auto& listeners = obj.contactListeners_;
  if (auto l = std::find(listeners.begin(), listeners.end(), static_cast<Component*>(owned.get()));
      l != listeners.end())
    listeners.erase(l);
}

void Engine::DestroyImmediate(GameObject* obj) {
  if (obj) DestroyNow(obj);
}

void Engine::DestroyImmediate(Component* c) {
  if (c) DestroyComponentNow(c);
}

void Engine::ProcessDestroyQueue() {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].due <= Time::time + kTimeEpsilon) {
      if (GameObject* o = delayedDestroys_[i].target.get()) Destroy(o);
      // The last entry fills the gap and i stays put, because that entry has not been checked yet.
      // Destroy only queues the object, so it is freed by the rounds below in this same call.
      delayedDestroys_[i] = delayedDestroys_.back();
      delayedDestroys_.pop_back();
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; a few rounds settle it, and what is left goes next frame.
  for (int round = 0; round < 8 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++round) {
    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponentQueue_);
    for (auto& c : comps)
      if (Component* p = c.get()) DestroyComponentNow(p);
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyQueue_);
    for (auto& o : objs)
      if (GameObject* p = o.get()) DestroyNow(p);
  }
}

void Engine::OnBehaviourAttached(Behaviour& b) {
  // Only behaviours with a frame hook enter the lists. They wait in pendingLists_ until the next
  // Tick, so the lists do not grow while RunList walks them.
  if (!(b.hookMask_ & GameObject::kFrameHooks)) return;
  b.pendingIndex_ = static_cast<int32_t>(pendingLists_.size());
  pendingLists_.push_back(&b);
}

void Engine::OnBehaviourEnabled(Behaviour& b) {
  // Start runs once in a lifetime, and startQueued_ keeps repeated toggling from queuing it twice.
  // With joinRunningStarts_ set, a behaviour enabled during RunStarts joins that pass; otherwise
  // it waits for the next one.
  if (b.started_ || b.startQueued_) return;
  b.startQueued_ = true;
  (joinRunningStarts_ && runningStarts_ ? *runningStarts_ : startQueue_).push_back(Ref<Behaviour>(&b));
}

// Slots are set to null instead of erased, since RunList may be in the middle of the list and the
// other indexes must stay valid. Pending delayed calls need no work here, as RunInvokes skips a
// dead target.
void Engine::OnBehaviourDetached(Behaviour& b) {
  for (int k = 0; k < 4; ++k) {
    if (b.listIndex_[k] >= 0) {
      lists_[k][b.listIndex_[k]] = nullptr;
      b.listIndex_[k] = -1;
      listsDirty_ = true;
    }
  }
  if (b.pendingIndex_ >= 0) {
    pendingLists_[b.pendingIndex_] = nullptr;
    b.pendingIndex_ = -1;
  }
  if (b.routineCount_ > 0) StopRoutines(b);
}

void Engine::MergePendingBehaviours() {
  // The order must match the ListKind values, as the same k indexes lists_, listIndex_ and this
  // table.
  static constexpr uint8_t kMasks[4] = {GameObject::kHookUpdate, GameObject::kHookFixedUpdate,
                                        GameObject::kHookLateUpdate, GameObject::kHookOnGUI};
  for (Behaviour* b : pendingLists_) {
    if (!b) continue;
    b->pendingIndex_ = -1;
    for (int k = 0; k < 4; ++k)
      if (b->hookMask_ & kMasks[k]) {
        b->listIndex_[k] = static_cast<int32_t>(lists_[k].size());
        lists_[k].push_back(b);
      }
  }
  pendingLists_.clear();
}

void Engine::CompactLists() {
  if (!listsDirty_) return;
  for (int k = 0; k < 4; ++k) {
    auto& list = lists_[k];
    // Order is kept: [A, null, B] becomes [A, B], and B's listIndex_ goes from 2 to 1.
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
      if (!list[r]) continue;
      list[r]->listIndex_[k] = static_cast<int32_t>(w);
      list[w++] = list[r];
    }
    list.resize(w);
  }
  listsDirty_ = false;
}

namespace {
inline bool Runs(const Behaviour* b) {
  return b && b->enabled() && b->gameObject().activeInHierarchy() && !b->gameObject().destroying();
}
}  // namespace

template <typename Hook>
void Engine::RunList(ListKind kind, Hook hook) {
  auto& list = lists_[kind];
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list[i];
    // started_ holds back the frame hooks until Start has run. As fixed steps come before
    // RunStarts in a frame, a new behaviour gets its first FixedUpdate in a later frame at the
    // earliest.
    if (Runs(b) && b->started_ && !b->destroying_) hook(b);
  }
}

void Engine::RunStarts() {
  std::vector<Ref<Behaviour>> queue;
  queue.swap(startQueue_);
  runningStarts_ = &queue;
  // By index: children woken by a Start join the queue.
  for (size_t i = 0; i < queue.size(); ++i) {
    Behaviour* b = queue[i].get();
    if (!b) continue;
    // Cleared even if the behaviour is skipped below, so that enabling it again can put it back in
    // the queue.
    b->startQueued_ = false;
    if (b->started_ || b->destroying_ || !Runs(b)) continue;
    b->started_ = true;
    b->Start();
  }
  runningStarts_ = nullptr;
  // Keep the queue's storage for the next frame when nothing was added meanwhile.
  if (startQueue_.empty()) {
    queue.clear();
    startQueue_.swap(queue);
  }
}

void Engine::RunFixedSteps(float dt) {
  const double fixed = Time::fixedDeltaTime;
  if (fixed <= 0) return;
  // Time that does not fill a step is carried over: with dt 0.05 and a step of 0.02 at scale 1,
  // two steps run and about 0.01 stays. The small margin in the loop keeps rounding from delaying
  // a step that is due.
  fixedAccumulator_ += static_cast<double>(dt) * static_cast<double>(Time::timeScale);
  while (fixedAccumulator_ >= fixed - 1e-9) {
    fixedAccumulator_ -= fixed;
    Time::inFixedTimeStep = true;
    // Hooks read the fixed step as deltaTime here; Tick sets the frame's value afterwards.
    Time::deltaTime = Time::fixedDeltaTime;
    RunList(kFixed, [](Behaviour* b) { b->FixedUpdate(); });
    for (auto& s : subsystems_) s->OnFixedStep(Time::fixedDeltaTime);
    Time::fixedTime += fixed;
    Time::inFixedTimeStep = false;
  }
}

void Engine::PushInvoke(double due, Invocation call) {
  // The queue holds only keys of due time and slot, while the call itself stays in invokeSlots_.
  // Freed slots are used again before the array grows.
  uint32_t slot;
  if (!freeInvokeSlots_.empty()) {
    slot = freeInvokeSlots_.back();
    freeInvokeSlots_.pop_back();
    invokeSlots_[slot] = std::move(call);
  } else {
    slot = static_cast<uint32_t>(invokeSlots_.size());
    invokeSlots_.push_back(std::move(call));
  }
  invokeQueue_.Push(due, slot);
}

void Engine::ScheduleInvoke(Behaviour& b, std::string_view method, double delay, double repeatRate,
                            Value arg) {
  const TypeInfo* t = b.typeInfo();
  const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
  if (!m) {
    Debug::LogWarning("'{}': {} has no method '{}' to call later", b.gameObject().name(),
                      t ? t->name : std::string("an unregistered behaviour"), method);
    return;
  }
  // Written this way round so that NaN becomes 0 as well as negative values. A delay of 0 set in
  // Update runs in the same frame; set from a delayed call, it runs in the next.
  if (!(delay > 0)) delay = 0;
  PushInvoke(Time::time + delay, Invocation{Ref<Behaviour>(&b), m, repeatRate, std::move(arg)});
}

void Engine::CancelInvokes(const Behaviour& b, std::string_view method, bool all) {
  // Only marks the entry; RunInvokes frees the slot when the call falls due. Keys before
  // nextDueInvoke_ are left out because their slots are already freed and may hold another call.
  auto cancel = [&](const InvokeQueue::Key& key) {
    Invocation& inv = invokeSlots_[key.slot];
    if (inv.cancelled || inv.target.handle() != b.handle()) return;
    if (!all && inv.method->name != method) return;
    inv.cancelled = true;
    ++cancelledInvokes_;
  };
  for (const auto& key : invokeQueue_.keys()) cancel(key);
  for (size_t i = nextDueInvoke_; i < dueInvokes_.size(); ++i) cancel(dueInvokes_[i]);
}

bool Engine::HasInvokes(const Behaviour& b, std::string_view method, bool all) const {
  auto pending = [&](const InvokeQueue::Key& key) {
    const Invocation& inv = invokeSlots_[key.slot];
    return !inv.cancelled && inv.target.handle() == b.handle() && (all || inv.method->name == method);
  };
  for (const auto& key : invokeQueue_.keys())
    if (pending(key)) return true;
  for (size_t i = nextDueInvoke_; i < dueInvokes_.size(); ++i)
    if (pending(dueInvokes_[i])) return true;
  return false;
}

void Engine::RunInvokes() {
  invokeQueue_.TakeDue(Time::time + kTimeEpsilon, dueInvokes_);
  // The index is a member so that a call that cancels others still due this frame reaches them.
  for (nextDueInvoke_ = 0; nextDueInvoke_ < dueInvokes_.size();) {
    const InvokeQueue::Key key = dueInvokes_[nextDueInvoke_++];
    // The call is moved out and its slot released before it runs, because the method may schedule
    // more calls and make invokeSlots_ reallocate.
    Invocation inv = std::move(invokeSlots_[key.slot]);
    freeInvokeSlots_.push_back(key.slot);
    if (inv.cancelled) {
      --cancelledInvokes_;
      continue;
    }
    Behaviour* b = inv.target.get();
    // Only a freed target is skipped; a disabled or inactive behaviour still gets its call.
    if (!b) continue;
    const MethodInfo* method = inv.method;
    if (inv.repeatRate > 0) {
      const Value arg = inv.arg;
      // The next repeat is queued before the call, so that a CancelInvoke inside the method
      // reaches it. It counts from the due time, not from now: due at 1.0 with a rate of 0.5 and
      // run at 1.03, it is next due at 1.5.
      PushInvoke(key.due + inv.repeatRate, std::move(inv));
      method->call(*b, arg);
    } else {
      method->call(*b, inv.arg);
    }
  }
  dueInvokes_.clear();
  nextDueInvoke_ = 0;
}

namespace {
Routine::Handle AsRoutine(std::coroutine_handle<> h) {
  return Routine::Handle::from_address(h.address());
}

// Resumes `h` until it waits on something other than a nested routine that has just begun, or ends.
// Returns true when `h` has ended.
bool Drive(Routine::Handle h) {
  for (;;) {
    h.resume();
    if (h.done()) return true;
    auto& w = h.promise().wait;
    if (w.kind != RoutineWait::Kind::Child) return false;
    Routine::Handle child = AsRoutine(w.child);
    // A child that waits suspends the whole chain, and the parent's Child wait stays in place so
    // that ResumeRoutine can find the leaf. A child that ends is freed and the wait cleared before
    // the parent resumes.
    if (!Drive(child)) return false;
    child.destroy();
    w.child = {};
    w.kind = RoutineWait::Kind::None;
  }
}

void DestroyChain(Routine::Handle h) {
  while (h) {
    // The next handle is read first, because it lives in the promise of the frame about to be
    // destroyed.
    Routine::Handle next;
    if (!h.done() && h.promise().wait.kind == RoutineWait::Kind::Child)
      next = AsRoutine(h.promise().wait.child);
    h.destroy();
    h = next;
  }
}

void ReportError(Routine::Handle h, const Behaviour* owner) {
  if (!h.promise().error) return;
  try {
    std::rethrow_exception(h.promise().error);
  } catch (const std::exception& e) {
    Debug::LogError("routine of '{}' failed: {}", owner ? owner->gameObject().name() : "?", e.what());
  } catch (...) {
    Debug::LogError("routine of '{}' failed", owner ? owner->gameObject().name() : "?");
  }
}
}  // namespace

RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  auto state = std::make_unique<RoutineState>();
  state->id = nextRoutineId_++;
  state->owner = Ref<Behaviour>(&owner);
  state->handle = h;
  RoutineState* raw = state.get();
  // Registered before the first run, so that a routine which stops its owner's routines at once
  // finds itself. raw stays valid if routines_ reallocates, as each state has its own allocation.
  routines_.push_back(std::move(state));
  ++owner.routineCount_;
  if (Drive(h)) {
    ReportError(h, &owner);
    raw->done = true;
  }
  return raw->id;
}

// Only sets the flag, since the routine may be the one calling this and its frame cannot be
// destroyed while it runs.
void Engine::StopRoutine(const Behaviour& owner, RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id && r->owner.handle() == owner.handle()) r->done = true;
}

void Engine::StopRoutines(const Behaviour& owner) {
  for (auto& r : routines_)
    if (r->owner.handle() == owner.handle()) r->done = true;
}

void Engine::StopRoutinesOf(const GameObject& obj) {
  bool any = false;
  for (auto& c : obj.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->routineCount_ > 0) any = true;
  if (!any) return;
  for (auto& r : routines_) {
    Behaviour* b = r->owner.get();
    if (b && &b->gameObject() == &obj) r->done = true;
  }
}

size_t Engine::runningRoutineCount() const {
  size_t n = 0;
  for (auto& r : routines_)
    if (!r->done) ++n;
  return n;
}

namespace {
// The routine `h` is waiting on, or none.
Routine::Handle ChildOf(Routine::Handle h) {
  return h.promise().wait.kind == RoutineWait::Kind::Child ? AsRoutine(h.promise().wait.child)
                                                           : Routine::Handle{};
}
}  // namespace

bool Engine::ResumeRoutine(RoutineState& r, bool endOfFrame) {
  // The innermost routine of the chain is the one whose wait decides.
  Routine::Handle leaf = r.handle;
  while (Routine::Handle child = ChildOf(leaf)) leaf = child;
  auto& w = leaf.promise().wait;
  const int64_t frame = Time::frameCount;
  bool ready = false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
      ready = !endOfFrame;
      break;
    case RoutineWait::Kind::NextFrame:
      // The frame test keeps a wait from ending in the frame it began: a routine started in Update
      // of frame 10 is passed over by RunRoutines in frame 10 and resumes in 11.
      ready = !endOfFrame && frame > w.frame;
      break;
    case RoutineWait::Kind::Seconds:
      ready = !endOfFrame && frame > w.frame && Time::time + kTimeEpsilon >= w.until;
      break;
    case RoutineWait::Kind::EndOfFrame:
      // No frame test here, so a wait begun in Update ends at the end of the same frame.
      ready = endOfFrame;
      break;
    case RoutineWait::Kind::Until:
      ready = !endOfFrame && frame > w.frame && (!w.predicate || w.predicate());
      break;
    case RoutineWait::Kind::Child:
      ready = false;
      break;
  }
  if (!ready) return false;
  w.predicate = nullptr;
  // Resume from the leaf outwards: each routine that ends hands over to the one awaiting it. The chain is
  // walked again from the top for each parent, so no depth is fixed in advance.
  for (Routine::Handle h = leaf;;) {
    // With A awaiting B awaiting C: when C ends it is freed and B resumes; if B waits again this
    // returns false and A stays suspended. The outermost frame is left for RunRoutines to free.
    if (!Drive(h)) return false;
    ReportError(h, r.owner.get());
    if (h == r.handle) return true;
    Routine::Handle parent = r.handle;
    while (ChildOf(parent) != h) parent = ChildOf(parent);
    h.destroy();
    auto& pw = parent.promise().wait;
    pw.child = {};
    pw.kind = RoutineWait::Kind::None;
    h = parent;
  }
}

void Engine::RunRoutines(bool endOfFrame) {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* r = routines_[i].get();
    if (r->done) continue;
    Behaviour* owner = r->owner.get();
    // An inactive object ends its routines for good, while merely disabling the behaviour lets
    // them go on.
    if (!owner || !owner->gameObject().activeInHierarchy() || owner->gameObject().destroying() ||
        owner->destroying_) {
      r->done = true;
      continue;
    }
    if (ResumeRoutine(*r, endOfFrame)) r->done = true;
  }
  // Free the ended ones; none of them is running now.
  size_t w = 0;
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto& r = routines_[i];
    if (r->done) {
      if (Behaviour* owner = r->owner.get()) --owner->routineCount_;
      DestroyChain(r->handle);
      continue;
    }
    routines_[w++] = std::move(r);
  }
  routines_.resize(w);
}

void Engine::Tick(float realDelta) {
  if (!(realDelta >= 0)) realDelta = 0;
  const float dt = std::min(realDelta, Time::maximumDeltaTime);
  ++Time::frameCount;
  // Real time takes the full delta and unscaled time the capped one: with a cap of 0.1, a stall of
  // 2 s adds 2 here but only 0.1 to unscaledTime.
  Time::realtimeSinceStartup += realDelta;
  Time::unscaledTime += dt;
  Time::unscaledDeltaTime = dt;
  MergePendingBehaviours();

  // 1. Input and pointer routing.
  for (auto& s : subsystems_) s->OnInput();
  // 2. Fixed steps with physics.
  RunFixedSteps(dt);
  // 3. Game time.
  const double scaled = static_cast<double>(dt) * static_cast<double>(std::max(0.0f, Time::timeScale));
  Time::deltaTime = static_cast<float>(scaled);
  Time::time += scaled;
  // 4. Start, then Update.
  RunStarts();
  RunList(kUpdate, [](Behaviour* b) { b->Update(); });
  // 5. Delayed calls.
  RunInvokes();
  // 6. Routines.
  RunRoutines(false);
  // 7. Tweens and animation.
  for (auto& s : subsystems_) s->OnAnimate(Time::deltaTime, Time::unscaledDeltaTime);
  // 8. LateUpdate, rendering, OnGUI.
  RunList(kLate, [](Behaviour* b) { b->LateUpdate(); });
  for (auto& s : subsystems_) s->OnRender();
  RunList(kGUI, [](Behaviour* b) { b->OnGUI(); });
  // 9. End of frame: routines waiting for it, destructions, a scene switch.
  RunRoutines(true);
  ProcessDestroyQueue();
  for (auto& s : subsystems_) s->OnEndOfFrame();
  CompactLists();
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
  return Engine::Current().CreateGameObject(std::move(name), parent);
}
void Destroy(GameObject* obj, float delay) {
  Engine::Current().Destroy(obj, delay);
}
void Destroy(Component* component) {
  Engine::Current().Destroy(component);
}
void DestroyImmediate(GameObject* obj) {
  Engine::Current().DestroyImmediate(obj);
}
void DestroyImmediate(Component* component) {
  Engine::Current().DestroyImmediate(component);
}
void DontDestroyOnLoad(GameObject* obj) {
  Engine::Current().DontDestroyOnLoad(obj);
}

void SendMessage(GameObject* target, std::string_view method, const Value& arg) {
  if (!target) return;
  Ref<GameObject> alive(target);
  // A receiver may add or remove components; walk a snapshot and skip the ones that went.
  std::vector<Ref<Behaviour>> receivers;
  for (auto& c : target->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
  // Behaviours without the method are skipped silently, as the result of CallMethod is dropped;
  // disabled ones are called too.
  for (auto& r : receivers)
    if (Behaviour* b = r.get()) b->CallMethod(method, arg);
}

void BroadcastMessage(GameObject* target, std::string_view method, const Value& arg) {
  if (!target) return;
  std::vector<Ref<GameObject>> objects;
  std::vector<GameObject*> stack{target};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    objects.emplace_back(o);
    // Pushed in reverse so that the first child is popped first: parent, then each child with its
    // subtree, in order. The list is complete before the first call, so objects added by a
    // receiver get no message.
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
  }
  for (auto& o : objects)
    if (GameObject* p = o.get()) SendMessage(p, method, arg);
}

}  // namespace engine
