#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InvokeQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Value.h"

namespace engine {

struct MethodInfo;

/// The running game: its scenes and objects, and the frame loop that calls every behaviour.
/// One engine exists at a time; `Engine::Current()` reaches it.
class Engine {
 public:
  /// Throws std::logic_error while another engine is alive.
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine; throws std::logic_error when there is none.
  static Engine& Current();
  static Engine* CurrentOrNull();

  /// Runs one frame of `realDelta` seconds in the order the whole game relies on (see the frame steps in
  /// Tick).
  void Tick(float realDelta);

  /// The running scene, and the persistent set that survives scene loads.
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  /// A new scene that is not running: objects made in it get no hooks until it replaces the running one.
  std::unique_ptr<Scene> NewScene(std::string name, int buildIndex);
  /// Makes `scene` the running scene: the old one's objects are destroyed (OnDisable, OnDestroy), then the
  /// new one's active objects get Awake and OnEnable in hierarchy order, and their Start before their first
  /// Update.
  void RunScene(std::unique_ptr<Scene> scene);

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
  void Destroy(GameObject* obj, float delay = 0);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* obj);
  void DestroyImmediate(Component* c);
  void DontDestroyOnLoad(GameObject* obj);

  /// The first active object of that name in hierarchy order: the running scene's roots in order, each
  /// followed by its descendants depth first, then the persistent set's.
  GameObject* Find(std::string_view name) const;
  /// The same among every object of the scenes, shown or hidden.
  GameObject* FindIncludingInactive(std::string_view name) const;
  /// Whether `a` comes before `b` in that order.
  bool HierarchyBefore(const GameObject* a, const GameObject* b) const;

  template <typename S>
  S* GetSubsystem() const {
    auto it = subsystemsByType_.find(typeid(S));
    return it == subsystemsByType_.end() ? nullptr : static_cast<S*>(it->second);
  }
  template <typename S>
  S* AddSubsystem(std::unique_ptr<S> s) {
    S* raw = s.get();
    subsystemsByType_[typeid(S)] = raw;
    subsystems_.push_back(std::move(s));
    return raw;
  }

  // Delayed calls (used through Behaviour::Invoke and friends).
  void ScheduleInvoke(Behaviour& b, std::string_view method, double delay, double repeatRate, Value arg);
  void CancelInvokes(const Behaviour& b, std::string_view method, bool all);
  bool HasInvokes(const Behaviour& b, std::string_view method, bool all) const;
  size_t pendingInvokeCount() const {
    return invokeQueue_.size() + (dueInvokes_.size() - nextDueInvoke_) - cancelledInvokes_;
  }

  // Routines (used through Behaviour::StartCoroutine and friends).
  RoutineId StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutine(const Behaviour& owner, RoutineId id);
  void StopRoutines(const Behaviour& owner);
  size_t runningRoutineCount() const;

  /// Asks the frame loop to end (Application.Quit).
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class GameObject;
  friend class Behaviour;

  // A pending delayed call. The queue orders small keys; the calls themselves stay put in `invokeSlots_`.
  struct Invocation {
    Ref<Behaviour> target;
    const MethodInfo* method = nullptr;
    double repeatRate = 0;  // 0: once
    Value arg;
    bool cancelled = false;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct RoutineState {
    RoutineId id;
    Ref<Behaviour> owner;
    Routine::Handle handle;
    bool done = false;
  };
  enum ListKind { kUpdate = 0, kFixed = 1, kLate = 2, kGUI = 3 };

  // Behaviour bookkeeping, called by GameObject.
  void OnBehaviourAttached(Behaviour& b);
  void OnBehaviourEnabled(Behaviour& b);
  void OnBehaviourDetached(Behaviour& b);
  void IndexName(GameObject& obj);
  void UnindexName(GameObject& obj);
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  void TearDown(GameObject& obj, bool runHooks);
  void StopRoutinesOf(const GameObject& obj);

  void MergePendingBehaviours();
  void RunFixedSteps(float dt);
  void RunStarts();
  template <typename Hook>
  void RunList(ListKind kind, Hook hook);
  void RunInvokes();
  void PushInvoke(double due, Invocation call);
  void RunRoutines(bool endOfFrame);
  bool ResumeRoutine(RoutineState& r, bool endOfFrame);
  void ProcessDestroyQueue();
  void CompactLists();

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> dyingScenes_;

  std::vector<Behaviour*> lists_[4];
  std::vector<Behaviour*> pendingLists_;
  std::vector<Ref<Behaviour>> startQueue_;
  // The Start phase's queue while it runs, and whether behaviours enabled now join it (content woken by a
  // Start, such as a level shown as the scene begins) rather than wait for the next frame's.
  std::vector<Ref<Behaviour>>* runningStarts_ = nullptr;
  bool joinRunningStarts_ = false;
  // Sets joinRunningStarts_ for as long as it lives.
  class JoinRunningStarts {
   public:
    explicit JoinRunningStarts(Engine& engine) : engine_(engine), was_(engine.joinRunningStarts_) {
      engine.joinRunningStarts_ = true;
    }
    ~JoinRunningStarts() { engine_.joinRunningStarts_ = was_; }
    JoinRunningStarts(const JoinRunningStarts&) = delete;
    JoinRunningStarts& operator=(const JoinRunningStarts&) = delete;

   private:
    Engine& engine_;
    bool was_;
  };
  bool listsDirty_ = false;

  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> nameIndex_;

  // Calls scheduled while the due ones run join the queue, so they wait for the next frame.
  InvokeQueue invokeQueue_;
  std::vector<InvokeQueue::Key> dueInvokes_;  // this frame's due calls, run from nextDueInvoke_ on
  size_t nextDueInvoke_ = 0;
  std::vector<Invocation> invokeSlots_;
  std::vector<uint32_t> freeInvokeSlots_;
  size_t cancelledInvokes_ = 0;

  std::vector<std::unique_ptr<RoutineState>> routines_;
  RoutineId nextRoutineId_ = 1;

  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  struct DelayedDestroy {
    double due;
    Ref<GameObject> target;
  };
  std::vector<DelayedDestroy> delayedDestroys_;

  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;

  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unordered_map<std::type_index, Subsystem*> subsystemsByType_;
};

}  // namespace engine
