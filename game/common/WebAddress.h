#pragma once
#include <string_view>

namespace game {

/// Whether the device reaches the internet over a mobile data network or a local network (the captions
/// that promise an advert, the rate prompt).
bool ReachesInternet();

/// Opens a web address of the configuration (store page, developer page, privacy policy). Without a network,
/// or when no browser can be started, one log line says so and the game goes on.
void OpenWebAddress(std::string_view url);

}  // namespace game
