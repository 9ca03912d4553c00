/*
 * Turns an input script into control actions sorted by frame, checks them against the controls
 * that exist, and writes such scripts during a run. Load hands a file's text to Parse, which
 * accepts one JSON array or one JSON object per line and puts each entry through ReadEntry.
 * Actions keep their source line, so CheckAgainst can still point at it after the sort. The
 * recorder writes the one-object-per-line form.
 */
#include "app/Replay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/platform/RegularFile.h"

namespace app {

namespace {

int LineOfOffset(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The line on which each element of the top-level array starts, for errors about an element.
std::vector<int> ElementLines(std::string_view text) {
  // Relies on text that has already parsed as JSON, so brackets balance and strings close. For
  // "[\n{...},\n{...}]" it gives 2 and 3.
  std::vector<int> lines;
  int depth = 0, line = 1;
  bool inString = false, escaped = false, expectElement = false;
  for (char ch : text) {
    if (ch == '\n') ++line;
    // Brackets and commas inside a string must not count, and an escaped quote does not end it.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (ch == '\\')
        escaped = true;
      else if (ch == '"')
        inString = false;
      continue;
    }
    // Tested before the brackets below change `depth`, so that an element's own opening brace is
    // still seen at depth 1.
    if (depth == 1 && expectElement && ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r' && ch != ']') {
      lines.push_back(line);
      expectElement = false;
    }
    if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      if (++depth == 1) expectElement = true;
    } else if (ch == ']' || ch == '}') {
      --depth;
    } else if (ch == ',' && depth == 1) {
      expectElement = true;
    }
  }
  return lines;
}

// One entry; empty string when it is good, else what is wrong with it.
std::string ReadEntry(const nlohmann::json& j, ControlAction& a) {
  if (!j.is_object())
    return "expected {\"frame\": N, \"control\": NAME, \"action\": \"press\"|\"release\"|\"set\"}";
  for (const auto& [key, value] : j.items())
    if (key != "frame" && key != "control" && key != "action" && key != "value")
      return "unknown key '" + key + "' (frame, control, action, value)";
  // `contains` comes first because operator[] on a const object needs the key to exist.
  if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<int64_t>() < 1)
    return "\"frame\" must be a whole number of 1 or more (the first frame is 1)";
  if (!j.contains("control") || !j["control"].is_string() || j["control"].get<std::string>().empty())
    return "\"control\" must name a control";
  if (!j.contains("action") || !j["action"].is_string())
    return "\"action\" must be \"press\", \"release\" or \"set\"";
  const std::string action = j["action"].get<std::string>();
  if (action != "press" && action != "release" && action != "set")
    return "\"action\" must be \"press\", \"release\" or \"set\", not '" + action + "'";
  a.frame = j["frame"].get<int64_t>();
  a.control = j["control"].get<std::string>();
  // A "set" leaves `press` true as well; what marks it out is `value`, which only that action
  // fills.
  a.press = action != "release";
  const bool lever = a.control == "Lever";
  if (action != "set") {
    if (lever) return "the control 'Lever' is only \"set\" to a value";
    if (j.contains("value")) return "\"value\" belongs to a \"set\" action only";
    return {};
  }
  if (!lever) return "only the control 'Lever' can be \"set\", not '" + a.control + "'";
  if (!j.contains("value") || !j["value"].is_number())
    return "\"set\" needs a \"value\": a number within the lever's range";
  const double v = j["value"].get<double>();
  // Checked as a double before narrowing: 1e39 is finite here but beyond the largest float, about
  // 3.4e38, and converting it would be undefined.
  if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max())
    return "\"value\" must be a finite number within the lever's range";
  a.value = static_cast<float>(v);
  return {};
}

}  // namespace

std::optional<Replay> Replay::Load(const std::filesystem::path& file, std::string& error) {
  std::string text, why;
  if (!engine::ReadRegularFile(file, engine::kMaxReplayFileBytes, text, why)) {
    error = "replay '" + file.string() + "': cannot be read: " + why;
    return std::nullopt;
  }
  return Parse(text, file.string(), error);
}

std::optional<Replay> Replay::Parse(std::string_view text, const std::string& file, std::string& error) {
  Replay r;
  r.file_ = file;
  auto fail = [&](int line, const std::string& what) {
    error = "replay '" + file + "': line " + std::to_string(line) + ": " + what;
    return std::nullopt;
  };
  const size_t first = text.find_first_not_of(" \t\r\n");
  // The first non-blank character picks the format. Empty or blank text takes the line format and
  // gives a replay without actions, not an error.
  if (first != std::string_view::npos && text[first] == '[') {
    nlohmann::json all;
    engine::JsonTextProblem problem;
    if (!engine::ParseJsonText(text, all, problem))
      return fail(static_cast<int>(problem.line),
                  "not JSON: column " + std::to_string(problem.column) + ": " + problem.message);
    if (!all.is_array()) return fail(LineOfOffset(text, first), "expected an array of entries");
    const std::vector<int> lines = ElementLines(text);
    for (size_t i = 0; i < all.size(); ++i) {
      ControlAction a;
      a.line = i < lines.size() ? lines[i] : LineOfOffset(text, first);
      if (std::string why = ReadEntry(all[i], a); !why.empty()) return fail(a.line, why);
      r.actions_.push_back(std::move(a));
    }
  } else {
    int line = 0;
    size_t at = 0;
    while (at <= text.size()) {
      const size_t end = std::min(text.find('\n', at), text.size());
      const std::string_view row = text.substr(at, end - at);
      ++line;
      at = end + 1;
      // Blank lines are skipped but still counted; '\r' is blank too, for files with CRLF line
      // ends.
      if (row.find_first_not_of(" \t\r") == std::string_view::npos) {
        if (end >= text.size()) break;
        continue;
      }
      nlohmann::json j;
      engine::JsonTextProblem problem;
      // The parser sees this row alone, so the line number has to come from the loop's own
      // counter.
      if (!engine::ParseJsonText(row, j, problem))
        return fail(line, "not JSON: column " + std::to_string(problem.column) + ": " + problem.message);
      ControlAction a;
      a.line = line;
      if (std::string why = ReadEntry(j, a); !why.empty()) return fail(line, why);
      r.actions_.push_back(std::move(a));
      if (end >= text.size()) break;
    }
  }
  // Stable, so that entries of one frame stay in file order: a press and then a release on frame 5
  // are not swapped.
  std::stable_sort(r.actions_.begin(), r.actions_.end(),
                   [](const ControlAction& a, const ControlAction& b) { return a.frame < b.frame; });
  return r;
}

bool Replay::CheckAgainst(const ControlCatalog& catalog, std::string& error) const {
  // Stops at the first bad action in frame order, which need not be the first in the file.
  for (const ControlAction& a : actions_) {
    if (catalog.Has(a.control) && a.value && !catalog.LeverRangeHas(*a.value)) {
      error = "replay '" + file_ + "': line " + std::to_string(a.line) + ": \"value\" " +
              nlohmann::json(*a.value).dump() + " is outside the lever's range";
      return false;
    }
    if (catalog.Has(a.control)) continue;
    error = "replay '" + file_ + "': line " + std::to_string(a.line) + ": no scene has a control '" +
            a.control + "' (" +
            (IsFixedControl(a.control) ? "its objects are missing"
                                       : "no object of that name with a button or toggle") +
            ")";
    return false;
  }
  return true;
}

bool ReplayRecorder::Open(const std::filesystem::path& file, std::string& error) {
  // Empties an earlier recording at once; binary mode keeps '\n' a single byte on every platform.
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "--record: '" + file.string() + "' cannot be written";
    return false;
  }
  return true;
}

void ReplayRecorder::Write(const ControlAction& action) {
  if (!out_.is_open()) return;
  nlohmann::json j = {{"frame", action.frame}, {"control", action.control}};
  // A value makes the entry a "set", whatever `press` says.
  if (action.value) {
    j["action"] = "set";
    j["value"] = *action.value;
  } else {
    j["action"] = action.press ? "press" : "release";
  }
  out_ << j.dump() << '\n';
  // Flushed after each entry, so that the controls recorded so far are not left in the stream's
  // buffer if the run ends abruptly.
  out_.flush();
}

}  // namespace app
