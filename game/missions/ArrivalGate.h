#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A stage of a longer mission reached: the first body tagged `arrivalTag` to enter its volume shows the
/// objects of `open`, hides those of `close` and plays the sound on `sound`. Once.
class ArrivalGate : public engine::Behaviour {
 public:
  std::string arrivalTag;
  std::vector<engine::Ref<engine::GameObject>> open;
  std::vector<engine::Ref<engine::GameObject>> close;
  engine::Ref<engine::GameObject> sound;  ///< has an audio source; none plays nothing

  void OnTriggerEnter(engine::Collider& other) override;

  bool reached() const { return reached_; }

 private:
  bool reached_ = false;
};

}  // namespace game
