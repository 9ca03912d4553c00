/*
 * A behaviour that writes down the calls made on it, so tests can compare their order and frame
 * with an expected list. Start, Update and Ping make their note first and then run the test's own
 * callback, if set. Register has to run before a method is called by its name.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace engine::test {

/// Records every hook and call it gets into a shared journal, as "<name>.<hook>".
class Probe : public Behaviour {
 public:
  // Shared by all probes and not owned: whoever sets it must reset it before the vector dies.
  // While it is null, notes are dropped.
  static inline std::vector<std::string>* journal = nullptr;
  /// The label the next probe made takes, so that its Awake is already labelled.
  static inline std::string nextLabel = "p";
  std::string label = nextLabel;
  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onStart;
  std::function<void(Probe&)> onPing;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Ping() {
    Note("Ping@" + std::to_string(Time::frameCount));
    if (onPing) onPing(*this);
  }
  void Take(int v) { Note("Take" + std::to_string(v)); }
  Routine Blink();

  void Note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }

  static void Register() {
    Registry::Instance()
        .Behaviour<Probe>("Probe")
        .Field("label", &Probe::label)
        .Method("Ping", &Probe::Ping)
        .Method("Take", &Probe::Take)
        .Method("Blink", &Probe::Blink);
  }
};

inline Routine Probe::Blink() {
  Note("Blink-start");
  // Splits the two notes across frames: started before frame 1, the second reads "Blink-end@1".
  co_await NextFrame();
  Note("Blink-end@" + std::to_string(Time::frameCount));
}

}  // namespace engine::test
