#include "engine/core/JsonText.h"

#include <algorithm>

namespace engine {

namespace {

// Takes the DOM parser's events and keeps where the first error happened, which the exception the parser
// would throw for an overflowing number does not carry.
class LocatingSax {
 public:
  using json = nlohmann::json;
  explicit LocatingSax(json& out) : dom_(out, true) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
  bool string(json::string_t& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) { return dom_.start_object(n); }
  bool key(json::string_t& k) { return dom_.key(k); }
  bool end_object() { return dom_.end_object(); }
  bool start_array(std::size_t n) { return dom_.start_array(n); }
  bool end_array() { return dom_.end_array(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
    failed = true;
    byte = position;
    // An overflowing number is reported once read whole: point at its first character instead.
    if (dynamic_cast<const nlohmann::json::out_of_range*>(&e) && token.size() < position)
      byte = position + 1 - token.size();
    message = e.what();
    return false;
  }

  bool failed = false;
  std::size_t byte = 0;
  std::string message;

 private:
  nlohmann::detail::json_sax_dom_parser<json> dom_;
};

std::string Words(std::string what) {
  // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..." -> the part after
  // the place; "[json.exception.out_of_range.406] number overflow parsing '1e400'" -> after the code.
  if (const size_t at = what.find("parse error"); at != std::string::npos) {
    if (const size_t colon = what.find(": ", at); colon != std::string::npos) return what.substr(colon + 2);
  }
  if (what.rfind("[json.exception.", 0) == 0) {
    if (const size_t close = what.find("] "); close != std::string::npos) return what.substr(close + 2);
  }
  return what;
}

}  // namespace

std::string JsonTextProblem::Describe() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

bool ParseJsonText(std::string_view text, nlohmann::json& out, JsonTextProblem& problem) {
  LocatingSax sax(out);
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
  } catch (const nlohmann::json::exception& e) {
    sax.failed = true;
    sax.message = e.what();
  }
  if (ok && !sax.failed) return true;
  out = nlohmann::json();
  // The parser counts the byte after the one it stopped at.
  const size_t end = std::min(sax.byte > 0 ? sax.byte - 1 : 0, text.size());
  problem.line = 1;
  problem.column = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++problem.line;
      problem.column = 1;
    } else {
      ++problem.column;
    }
  }
  problem.message = sax.message.empty() ? "not JSON" : Words(sax.message);
  return false;
}

}  // namespace engine
