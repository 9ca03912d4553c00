/*
 * Hands web addresses to the platform after checking first that one is set and then that a network
 * is reachable, so an empty address is logged as missing even when the device is offline.
 */
#include "game/common/WebAddress.h"

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"

namespace game {

bool ReachesInternet() {
  const engine::NetworkReachability r = engine::Application::internetReachability();
  return r == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
         r == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void OpenWebAddress(std::string_view url) {
  if (url.empty()) {
    engine::Debug::Log("no web address is set for this button");
    return;
  }
  if (!ReachesInternet()) {
    engine::Debug::Log("offline: not opening {}", url);
    return;
  }
  engine::Application::OpenURL(url);
}

}  // namespace game
