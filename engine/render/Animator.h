#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"  // FieldCodec.h needs GameObject complete
#include "engine/core/ResetOnCopy.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
  static constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> values{{
      {"Float", AnimatorParameterType::Float},
      {"Int", AnimatorParameterType::Int},
      {"Bool", AnimatorParameterType::Bool},
      {"Trigger", AnimatorParameterType::Trigger},
  }};
};

/// One named value of an Animator. In scene files: {"name": "Speed", "type": "Float", "value": 0}.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float value = 0;  ///< bools and triggers are 0 or 1, ints whole numbers
};

/// Named parameters (floats, ints, bools, triggers) that scripts set and read, and the name of the state
/// last played. There is no state machine: the parameters only remember what they were given.
class Animator : public Behaviour {
 public:
  /// A number for a parameter name, to skip the name lookup in per-frame code.
  static int StringToHash(std::string_view name);

  std::vector<AnimatorParameter> parameters;
  /// The state the animator starts in.
  std::string defaultState;
  float speed = 1;

  void Awake() override;

  /// Setting or reading a parameter that does not exist, or one of another type, warns once per name
  /// and changes nothing (reads give 0 / false).
  void SetFloat(std::string_view name, float v);
  void SetFloat(int id, float v);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool v);
  void SetBool(int id, bool v);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  /// A trigger stays set until ResetTrigger (nothing consumes it here).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  /// Adds a parameter (or changes the type of one of that name) from code.
  void AddParameter(std::string name, AnimatorParameterType type, float value = 0);

  /// Goes to the state of that name.
  void Play(std::string_view stateName);
  const std::string& currentState() const { return live_.state; }
  bool IsInState(std::string_view stateName) const { return live_.state == stateName; }

 private:
  AnimatorParameter* Find(int id, AnimatorParameterType type, std::string_view nameForMessage) const;
  // Run-time state: a copy starts it afresh.
  struct Live {
    std::string state;
    mutable std::vector<std::string> warned;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
