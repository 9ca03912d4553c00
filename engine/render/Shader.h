#pragma once
#include <string>
#include <string_view>

namespace engine {

/// A drawing program known by name. The set of names is fixed at start-up (the built-in ones plus any a
/// backend adds); shaders live as long as the process, so a `const Shader*` never dangles.
class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  const std::string& name() const { return name_; }
  /// True for the full-screen programs used by image effects ("Hidden/..." and the like).
  bool isImageEffect() const {
    return name_.starts_with("Hidden/") || name_.find("Shader/") != std::string::npos;
  }

  /// The shader of that name, or null (with one warning per unknown name) when there is none.
  static const Shader* Find(std::string_view name);
  /// The shader of that name or null, without a warning (for readers that report errors themselves).
  static const Shader* Known(std::string_view name);
  /// Every known name, sorted, separated by commas (for error messages).
  static std::string KnownNames();
  /// Makes a name known (a backend's extra programs); returns the shader, new or existing.
  static const Shader* Add(std::string_view name);
  /// Forgets which unknown names were already warned about.
  static void ResetWarnings();

 private:
  std::string name_;
};

}  // namespace engine
