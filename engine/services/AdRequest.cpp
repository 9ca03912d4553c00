/*
 * Builds the two lists an advert request carries, by linear search and in insertion order, with no
 * keyword or key held twice.
 */
#include "engine/services/AdRequest.h"

#include <algorithm>

namespace engine {

AdRequest& AdRequest::AddKeyword(std::string keyword) {
  if (!HasKeyword(keyword)) keywords_.push_back(std::move(keyword));
  return *this;
}

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
  for (auto& e : extras_)
    if (e.first == key) {
      e.second = std::move(value);
      return *this;
    }
  // This may reallocate the vector, so a pointer got earlier from Extra must not be kept across
  // it.
  extras_.emplace_back(std::move(key), std::move(value));
  return *this;
}

bool AdRequest::HasKeyword(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

const std::string* AdRequest::Extra(std::string_view key) const {
  for (const auto& e : extras_)
    if (e.first == key) return &e.second;
  return nullptr;
}

}  // namespace engine
