/*
 * Checks which widget or advert receives a pointer press when several lie over the same point, and
 * that layout gives the rectangles those presses are tested against. Tests build canvases with the
 * fixture's helpers, send presses by screen coordinates or object name, and read the resulting
 * clicks with Take(), which also empties the record for the next check. Where a test loops over
 * cases it clears the scene or closes the advert within each round, so that nothing from an
 * earlier case can catch a press. Pointer coordinates start at the bottom left of a 1280 x 720
 * screen, except in the layout test, which doubles the resolution.
 */
#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdRequest.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine::test {
namespace {

using Routing = UiTest;

TEST_F(Routing, AFullScreenAdvertTakesThePressesAndClosesOnItsDrawnMarkOrTheBackKey) {
  struct Case {
    const char* what;
    bool rewarded;
    bool backKey;
  };
  const Case cases[] = {
      {"interstitial, the close mark", false, false},
      {"rewarded, the close mark", true, false},
      {"interstitial, the back key", false, true},
  };
  // Covers the whole screen, so a press that slips past an advert anywhere shows up as
  // "@game.Hit()".
  MakeButton(MakeCanvas("hud"), "game", 0, 0, 1280, 720);
  // Stays up through all the cases; the last press of each round shows that a banner at the top
  // does not block the middle of the screen.
  BannerView banner("banner-unit", AdSize::SmartBanner(), AdPosition::Top);
  banner.LoadAd(AdRequest());
  world.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<AdBase> ad;
    if (c.rewarded)
      ad = std::make_unique<RewardedAd>("rewarded-unit");
    else
      ad = std::make_unique<InterstitialAd>("inter-unit");
    int closed = 0;
    ad->OnAdClosed += [&closed] { ++closed; };
    ad->LoadAd(AdRequest());
    // An advert is not ready within the LoadAd call's own code path here; the test gives it two
    // frames before it requires IsLoaded and shows it.
    world.Step(2);
    ASSERT_TRUE(ad->IsLoaded());
    if (auto* r = dynamic_cast<RewardedAd*>(ad.get()))
      r->Show();
    else
      static_cast<InterstitialAd*>(ad.get())->Show();
    world.Step();
    const AdOverlay* advert = AdNetwork::Current()->fullScreenOverlay();
    ASSERT_NE(advert, nullptr);
    // The centre lies away from the close mark, so this press has to be swallowed without closing
    // the advert.
    world.PressAt(640, 360);
    EXPECT_TRUE(world.engine().GetSubsystem<EventSystem>()->advertTookAPress());
    world.ReleaseAt(640, 360);
    EXPECT_FALSE(world.engine().GetSubsystem<EventSystem>()->advertTookAPress()) << "told for its frame only";
    EXPECT_EQ(Take(), Calls{}) << "the game under the advert gets nothing";
    ASSERT_NE(AdNetwork::Current()->fullScreenOverlay(), nullptr) << "a press beside the mark keeps it";
    if (c.backKey) {
      world.Key(KeyCode::Escape);
    } else {
      // Where the mark is drawn: advert rectangles run from the top of the screen, the pointer from the
      // bottom.
      const Rect mark = advert->closeMark();
      // A mark without width would make the press below aim at a point where nothing is drawn.
      ASSERT_GT(mark.width, 0);
      // Turns a distance from the top into one from the bottom: a centre 30 below the top edge is
      // pressed at y = 690.
      world.PressAt(mark.center().x, 720 - mark.center().y);
      world.ReleaseAt(mark.center().x, 720 - mark.center().y);
    }
    EXPECT_EQ(AdNetwork::Current()->fullScreenOverlay(), nullptr);
    // The overlay is gone as soon as the input has been handled, but the closed callback is only
    // counted after one more frame. It must come exactly once.
    world.Step();
    EXPECT_EQ(closed, 1);
    // The press or key that closes the advert must not also act on the game button beneath it.
    EXPECT_EQ(Take(), Calls{});
    world.PressAt(640, 360);
    world.ReleaseAt(640, 360);
    EXPECT_EQ(Take(), Calls{"@game.Hit()"}) << "with only the banner up, presses reach the game";
  }
}

TEST_F(Routing, TopmostWidgetTakesTheClick) {
  // Two buttons over the same spot: "front" is expected to win in each arrangement.
  struct Case {
    const char* what;
    int frontCanvasOrder, backCanvasOrder;
    bool sameCanvas;
    bool frontFirstInHierarchy;
    bool coverWithNonTarget;  // a plain image over both that catches nothing
  };
  const Case cases[] = {
      {"same canvas: the later sibling", 0, 0, true, false, false},
      {"higher sorting order wins over hierarchy order", 5, 0, false, true, false},
      {"equal sorting order: the later canvas", 0, 0, false, false, false},
      {"an image that is no raycast target blocks nothing", 0, 0, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous case's canvases at once; left in place, an old "front" could take the
    // press and hide a wrong result.
    for (GameObject* root : world.engine().activeScene().GetRootGameObjects()) DestroyImmediate(root);
    // Canvases are made in hierarchy order, so the flag decides which of them holds "front". In
    // the second case "first" gets order 5 and "second" order 0: the front button comes earlier in
    // the hierarchy and can win only through its sorting order.
    Canvas* first = MakeCanvas("first", c.frontFirstInHierarchy ? c.frontCanvasOrder : c.backCanvasOrder);
    Canvas* second =
        c.sameCanvas ? first
                     : MakeCanvas("second", c.frontFirstInHierarchy ? c.backCanvasOrder : c.frontCanvasOrder);
    if (c.frontFirstInHierarchy) {
      MakeButton(first, "front", 100, 100, 200, 100);
      MakeButton(second, "back", 150, 120, 200, 100);
    } else {
      MakeButton(first, "back", 150, 120, 200, 100);
      MakeButton(second, "front", 100, 100, 200, 100);
    }
    // Made last and as large as the screen, the cover lies above both buttons, so only its
    // raycastTarget flag lets the press through.
    if (c.coverWithNonTarget)
      MakeWidget(second, "cover", 0, 0, 1280, 720)->GetComponent<Image>()->raycastTarget = false;
    // "front" spans 100 to 300 by 100 to 200 and "back" 150 to 350 by 120 to 220, so this point
    // lies inside both.
    world.PressAt(200, 150);
    world.ReleaseAt(200, 150);
    EXPECT_EQ(Take(), (Calls{"@front.Hit()"}));
  }
}

TEST_F(Routing, ButtonThatCannotBePressedBlocksTheOneBeneathUnlessItIsGone) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(Button*);
    Calls expected;
  };
  // What counts is whether the image can still be hit. A disabled or non-interactable button keeps
  // its image and swallows the press; an inactive object or an image that is no raycast target
  // leaves the way open to the button beneath.
  const Case cases[] = {
      {"disabled button", [](Button* b) { b->SetEnabled(false); }, {}},
      {"not interactable", [](Button* b) { b->interactable = false; }, {}},
      {"object inactive", [](Button* b) { b->gameObject().SetActive(false); }, {"@beneath.Hit()"}},
      {"image not a raycast target",
       [](Button* b) { b->GetComponent<Image>()->raycastTarget = false; },
       {"@beneath.Hit()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (GameObject* root : world.engine().activeScene().GetRootGameObjects()) DestroyImmediate(root);
    Canvas* canvas = MakeCanvas("canvas");
    MakeButton(canvas, "beneath", 0, 0, 400, 400);
    Button* top = MakeButton(canvas, "top", 120, 120, 60, 60);
    c.apply(top);
    world.Tap("beneath");  // at its centre (200, 200), clear of "top"
    // The centre of "top", which spans 120 to 180 both ways. The tap before it proves that
    // "beneath" works in each case, so an empty result here means blocked and not broken.
    world.PressAt(150, 150);
    world.ReleaseAt(150, 150);
    Calls expected = {"@beneath.Hit()"};
    for (const auto& e : c.expected) expected.push_back(e);
    EXPECT_EQ(Take(), expected);
  }
}

TEST_F(Routing, PressIsCapturedUntilReleaseAndOnlyAReleaseOverTheSameWidgetClicks) {
  Canvas* canvas = MakeCanvas("canvas");
  Button* a = MakeButton(canvas, "a", 0, 0, 100, 100);
  Button* b = MakeButton(canvas, "b", 200, 0, 100, 100);

  world.PressAt(50, 50);
  EXPECT_TRUE(a->isPressed());
  // The pointer is now over b, but the press belongs to a until release, so a stays pressed and b
  // does not react.
  world.MoveTo(250, 50);
  EXPECT_TRUE(a->isPressed());
  EXPECT_FALSE(b->isPressed());
  world.ReleaseAt(250, 50);
  EXPECT_FALSE(a->isPressed());
  EXPECT_EQ(Take(), Calls{}) << "released over another button: neither clicks";

  world.PressAt(50, 50);
  // Leaving the button does not cancel the press; only the place of the release decides whether it
  // clicks.
  world.MoveTo(600, 600);
  world.MoveTo(60, 40);
  world.ReleaseAt(60, 40);
  EXPECT_EQ(Take(), (Calls{"@a.Hit()"})) << "back over the pressed button before release";

  world.PressAt(600, 600);
  world.ReleaseAt(50, 50);
  EXPECT_EQ(Take(), Calls{}) << "a press on nothing does not click what it is released over";
}

// A behaviour of the game taking presses and releases on a widget, with its child's image catching them.
class Pedal : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEventData& e) override {
    log.push_back("down " + std::to_string(e.pointerId));
  }
  void OnPointerUp(const PointerEventData& e) override { log.push_back("up " + std::to_string(e.pointerId)); }
  // Entries stand in order of arrival with the finger's id, so a release credited to the wrong
  // finger would show.
  std::vector<std::string> log;
};

TEST_F(Routing, PressesBubbleToTheNearestHandlerAndEachFingerHasItsOwnCapture) {
  Canvas* canvas = MakeCanvas("canvas");
  GameObject* gasObj = MakeWidget(canvas, "Gas", 1000, 0, 200, 200);
  auto* gas = gasObj->AddComponent<Pedal>();
  // The arrow fills x 1050 to 1150 and y 50 to 150 inside Gas and has no handler of its own, so a
  // press on it has to travel up to the Pedal on the parent.
  MakeWidget(gasObj->GetComponent<RectTransform>(), "arrow", 50, 50, 100, 100);
  auto* trigger = MakeWidget(canvas, "Brake", 0, 0, 200, 200)->AddComponent<EventTrigger>();
  // Press and release both call "Hit"; the test tells them apart by emptying the record between
  // the two.
  trigger->onPointerDown.bindings.push_back({Receiver("brake"), "Hit", {}});
  trigger->onPointerUp.bindings.push_back({Receiver("brake"), "Hit", {}});

  auto* script = Input::scripted();
  script->PointerDown({1100, 100}, 0);  // on the child image of Gas
  script->PointerDown({100, 100}, 1);
  world.Step();
  EXPECT_EQ(gas->log, (std::vector<std::string>{"down 0"}));
  EXPECT_EQ(Take(), (Calls{"@brake.Hit()"}));
  script->PointerUp({100, 100}, 1);
  world.Step();
  EXPECT_EQ(Take(), (Calls{"@brake.Hit()"}));
  EXPECT_EQ(gas->log.size(), 1u) << "lifting the brake finger leaves the gas held";
  // Released far outside Gas, yet the pedal still gets its "up", because finger 0 was captured by
  // the press. Without that the pedal would stay held.
  script->PointerUp({700, 700}, 0);
  world.Step();
  EXPECT_EQ(gas->log, (std::vector<std::string>{"down 0", "up 0"}));
}

TEST_F(Routing, LayoutFollowsAnchorsPivotScaleAndTheScreenSize) {
  Screen::SetResolution(2560, 1440, false);  // twice the reference: two pixels per canvas unit
  Canvas* canvas = MakeCanvas("canvas");
  GameObject* panel = world.Create("panel", &canvas->gameObject());
  auto* prt = panel->AddComponent<RectTransform>();
  prt->anchorMin = {0.5f, 0};
  prt->anchorMax = {1, 1};
  // In canvas units the anchors span x 640 to 1280 and y 0 to 720. The negative sizes leave a
  // panel 600 by 700, centred in that span: x 660 to 1260 and y 10 to 710.
  prt->sizeDelta = {-40, -20};  // inset 20 / 10 units on each side
  GameObject* knob = world.Create("knob", panel);
  auto* krt = knob->AddComponent<RectTransform>();
  krt->anchorMin = krt->anchorMax = {1, 1};
  krt->pivot = {1, 1};
  krt->sizeDelta = {50, 30};
  // With anchor and pivot both at the top right corner, this places the knob's own corner 10 units
  // in from the panel's, at (1250, 700), or (2500, 1400) in pixels.
  krt->anchoredPosition = {-10, -10};

  const Rect panelRect = prt->screenRect();
  EXPECT_FLOAT_EQ(panelRect.x, 2 * 660.0f);
  EXPECT_FLOAT_EQ(panelRect.width, 2 * 600.0f);
  EXPECT_FLOAT_EQ(panelRect.y, 2 * 10.0f);
  EXPECT_FLOAT_EQ(panelRect.height, 2 * 700.0f);
  const Rect knobRect = krt->screenRect();
  EXPECT_FLOAT_EQ(knobRect.xMax(), 2 * (1260.0f - 10));
  EXPECT_FLOAT_EQ(knobRect.yMax(), 2 * (710.0f - 10));
  EXPECT_FLOAT_EQ(knobRect.width, 100);

  // Halving the panel about its pivot (its centre) brings the knob in towards the middle.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  // The panel's centre is at x = 960 and the knob's right edge 290 units beyond it. Halved, that
  // is 145, so the edge moves to 1105 units or 2210 pixels, and the width drops from 100 to 50
  // pixels.
  const Rect halved = krt->screenRect();
  EXPECT_FLOAT_EQ(halved.width, 50);
  EXPECT_FLOAT_EQ(halved.xMax(), 2 * (960 + (1250 - 960) * 0.5f));
  // A group hidden by scaling it to zero covers nothing, so it cannot be pressed.
  panel->transform().SetLocalScale({0, 0, 0});
  EXPECT_EQ(krt->screenRect().width, 0);
  // Not even its own centre may count as inside an empty rectangle; otherwise a press on that
  // exact point would still hit the hidden widget.
  EXPECT_FALSE(krt->screenRect().Contains(krt->screenRect().center()));
}

}  // namespace
}  // namespace engine::test
