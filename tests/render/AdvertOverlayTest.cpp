/*
 * Draws the settings scene without adverts, then with a banner, then with an interstitial, and
 * checks single pixels as well as whole reference pictures. Pictures count rows from the bottom
 * while overlay rectangles count from the top, so heights are flipped before a pixel is read.
 */
#include <cstring>

#include "GlRenderFixture.h"
#include "engine/services/AdRequest.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/MobileAds.h"

namespace engine::test {
namespace {

using AdvertOverlay = GlRenderTest;

TEST_F(AdvertOverlay, BannerAtTheTopThenAnInterstitialOverEverythingWithItsCloseButton) {
  Load("settings.scene.json");
  const Picture before = Render(1);
  BannerView banner("banner-unit", AdSize::SmartBanner(), AdPosition::Top);
  banner.LoadAd(AdRequest());
  const Picture withBanner = Render(1);
  ASSERT_EQ(MobileAds::overlays().size(), 1u);
  const Rect strip = MobileAds::overlays()[0].rect();
  const int stripTop = kHeight - 1, stripBottom = kHeight - static_cast<int>(strip.height);
  // Compares three bytes, the red, green and blue of one pixel in column 0. With a strip 50 high,
  // the next check reads row kHeight - 52, two rows below the strip's lowest.
  EXPECT_NE(std::memcmp(before.At(0, stripTop), withBanner.At(0, stripTop), 3), 0)
      << "the strip is at the top";
  EXPECT_EQ(std::memcmp(before.At(0, stripBottom - 2), withBanner.At(0, stripBottom - 2), 3), 0)
      << "and no lower";
  ExpectLooksLikeReference(withBanner, "banner");

  InterstitialAd interstitial("inter-unit");
  interstitial.LoadAd(AdRequest());
  world().Step();
  ASSERT_TRUE(interstitial.IsLoaded());
  interstitial.Show();
  const Picture covered = Render(1);
  const AdOverlay* full = nullptr;
  for (const AdOverlay& o : MobileAds::overlays())
    if (o.kind() == AdFormat::Interstitial) full = &o;
  ASSERT_NE(full, nullptr);
  // The close mark the pointer presses is where it is drawn (overlay rectangles run from the top).
  const Rect close = full->closeMark();
  ASSERT_GT(close.width, 0);
  const int cx = static_cast<int>(close.x + 2), cy = kHeight - 1 - static_cast<int>(close.y + 2);
  const uint8_t* corner = covered.At(cx, cy);
  EXPECT_GT(corner[0], 200);
  EXPECT_GT(corner[2], 200);
  // cx lies 2 inside the mark, so 4 to the left is 2 outside its edge.
  const uint8_t* outside = covered.At(cx - 4, cy);
  EXPECT_LT(outside[0], 200);
  ExpectLooksLikeReference(covered, "interstitial");
}

}  // namespace
}  // namespace engine::test
