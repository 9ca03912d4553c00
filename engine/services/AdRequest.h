#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// What accompanies an advert load: targeting keywords and extras (text pairs such as "npa" = "1" for
/// non-personalised adverts). Built fluently: `AdRequest().AddKeyword("game").AddExtra("npa", "1")`.
class AdRequest {
 public:
  AdRequest& AddKeyword(std::string keyword);
  /// Sets an extra; a key given again keeps its place and takes the new value.
  AdRequest& AddExtra(std::string key, std::string value);

  const std::vector<std::string>& keywords() const { return keywords_; }
  const std::vector<std::pair<std::string, std::string>>& extras() const { return extras_; }
  bool HasKeyword(std::string_view keyword) const;
  /// The extra's value, or null when the request has none of that key.
  const std::string* Extra(std::string_view key) const;

 private:
  std::vector<std::string> keywords_;
  std::vector<std::pair<std::string, std::string>> extras_;
};

}  // namespace engine
