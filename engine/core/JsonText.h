#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Where and why a JSON text does not parse: the place as line and column (from 1) and the parser's words
/// without its error code.
struct JsonTextProblem {
  size_t line = 1;
  size_t column = 1;
  std::string message;
  /// "line 3, column 5: <message>"
  std::string Describe() const;
};

/// Parses `text` into `out`; false with `problem` set when the text is not JSON, including numbers that do
/// not fit a double (which the parser reports without a place). Never throws for bad text.
bool ParseJsonText(std::string_view text, nlohmann::json& out, JsonTextProblem& problem);

}  // namespace engine
