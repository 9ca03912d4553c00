/*
 * Checks how tweens end: completion methods are called by name on the target's behaviours, and
 * some endings must stay silent. The fixture's receivers write each call with its frame number
 * into one journal, so a string such as "first.Done@30" checks order and timing together. A
 * completion may start, stop or destroy other tweens while more completions wait, and a waiting
 * one is dropped if its object goes. Colour tweens depend on a component as well as on the object,
 * so losing either ends them.
 */
#include "TweenFixture.h"

namespace engine::test {
namespace {

TEST_F(TweenTest, CompletionReachesEveryBehaviourOfTheTargetThatHasTheMethodWithItsArgument) {
  GameObject* mover = Make("mover");
  GameObject* listener = Make("listener");
  listener->AddComponent<Bystander>();
  auto* second = listener->AddComponent<TweenReceiver>();
  second->label = "second";
  Tween::MoveTo(
      mover, TweenArgs().x(1).time(0.1f).onComplete("Take").onCompleteTarget(listener).onCompleteParams(7));
  // With no completion target named, the call goes to the tweened object itself.
  Tween::MoveTo(listener, TweenArgs().x(1).time(0.1f).onComplete("Take").onCompleteParams(3));
  world.Step(6);
  // 0.1 s is 6 frames. Both tweens end together, and the calls follow the order of the requests,
  // then the order in which the receivers were added; Bystander has no Take and is passed over.
  EXPECT_EQ(Take(), (Journal{"listener.Take7@6", "second.Take7@6", "listener.Take3@6", "second.Take3@6"}));
  EXPECT_TRUE(world.log().empty()) << world.log().front();
}

TEST_F(TweenTest, ACompletionWithNoReceiverOrAGoneTargetIsNoError) {
  GameObject* mover = Make("mover");
  GameObject* gone = Make("gone");
  Tween::MoveTo(mover, TweenArgs().x(1).time(0.1f).onComplete("NoSuchMethod"));
  Tween::ScaleTo(mover, TweenArgs().x(2).time(0.1f).onComplete("Done").onCompleteTarget(gone));
  DestroyImmediate(gone);
  world.Step(10);
  // Done is not sent to mover in place of the destroyed target.
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(mover->transform().position().x, 1);
  EXPECT_EQ(mover->transform().localScale().x, 2);
}

// Two tweens that hand over to each other through their completions, with a pause before every rise.
class Lift : public TweenReceiver {
 public:
  void StartMoving() {
    Note("up");
    Tween::MoveTo(&gameObject(),
                  TweenArgs().y(1).speed(1).delay(0.5f).ease(Ease::Linear).local().onComplete("MoveDown"));
  }
  void MoveDown() {
    Note("down");
    Tween::MoveTo(&gameObject(),
                  TweenArgs().y(0).speed(1).ease(Ease::Linear).local().onComplete("StartMoving"));
  }
  // Completions look methods up by these names, and an unknown name is ignored, so without the
  // registration the chain would stop after the first rise.
  static void Register() {
    Registry::Instance()
        .Behaviour<Lift>("Lift")
        .Method("StartMoving", &Lift::StartMoving)
        .Method("MoveDown", &Lift::MoveDown);
  }
};

TEST_F(TweenTest, CompletionsThatStartTheNextTweenChainForever) {
  Lift::Register();
  GameObject* jack = world.Create("jack");
  auto* lift = jack->AddComponent<Lift>();
  lift->label = "jack";
  lift->StartMoving();
  // 0.5 s wait and 1 s up, then each completion's tween begins on the next frame.
  world.Step(110, 0.05f);
  // At 0.05 s a frame the wait takes 10 frames and each way 20: down at 30, up at 50, then again
  // 30 and 20 frames later.
  EXPECT_EQ(Take(), (Journal{"jack.up@0", "jack.down@30", "jack.up@50", "jack.down@80", "jack.up@100"}));
  EXPECT_NEAR(jack->transform().localPosition().y, 0, 1e-5f);
  // The wait begun at frame 100 is over at 110, so 10 frames at speed 1 lift the object by 0.5.
  world.Step(10, 0.05f);
  EXPECT_NEAR(jack->transform().localPosition().y, 0.5f, 1e-4f);
  EXPECT_EQ(Tween::Count(jack), 1);
}

TEST_F(TweenTest, CompletionsThatStopOrDestroyOtherTweensWhileBeingDelivered) {
  GameObject* first = Make("first");
  GameObject* victim = Make("victim");
  GameObject* doomed = Make("doomed");
  GameObject* bystander = Make("bystander");
  Tween::MoveTo(first, TweenArgs().x(1).time(0.5f).ease(Ease::Linear).onComplete("Done"));
  Tween::MoveTo(victim, TweenArgs().x(1).time(1).ease(Ease::Linear).onComplete("Done"));
  Tween::MoveTo(doomed, TweenArgs().x(1).time(0.5f).ease(Ease::Linear).onComplete("Done"));
  Tween::MoveTo(bystander, TweenArgs().x(1).time(0.5f).ease(Ease::Linear).onComplete("Done"));
  first->GetComponent<TweenReceiver>()->onDone = [&](TweenReceiver& self) {
    Tween::Stop(victim);
    DestroyImmediate(doomed);  // its completion is queued right behind this one
    // The receiver running this belongs to that object, so deleting it on the spot would pull it
    // from under its own call.
    Destroy(&self.gameObject());
    Tween::ScaleTo(bystander, TweenArgs().x(3).time(0.5f).ease(Ease::Linear));
  };
  world.Step(30);
  EXPECT_EQ(Take(), (Journal{"first.Done@30", "bystander.Done@30"}));
  // The victim has had its full 30 steps of 60, so completions go out after the tweens of the
  // frame have moved.
  EXPECT_NEAR(victim->transform().position().x, 0.5f, 1e-3f);
  world.Step(60);
  EXPECT_TRUE(Take().empty());
  EXPECT_NEAR(victim->transform().position().x, 0.5f, 1e-3f) << "stopped where it was";
  EXPECT_EQ(bystander->transform().localScale().x, 3);
  EXPECT_EQ(system().size(), 0u);
}

TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedEndsSilently) {
  GameObject* later = Make("later");
  GameObject* now = Make("now");
  GameObject* child = Make("child", now);
  Tween::MoveTo(later, TweenArgs().x(1).time(1).onComplete("Done"));
  Tween::MoveTo(now, TweenArgs().x(1).time(1).onComplete("Done"));
  Tween::RotateTo(child, TweenArgs().y(90).time(1).loop(LoopType::PingPong).onComplete("Done"));
  world.Step(30);
  Destroy(later);
  DestroyImmediate(now);
  world.Step(60);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(system().size(), 0u);
}

TEST_F(TweenTest, AColourTweenDrivesTheObjectsColourTarget) {
  GameObject* overlay = Make("overlay");
  auto* tint = overlay->AddComponent<Tint>();
  Tween::ColorTo(overlay,
                 TweenArgs().color({1, 1, 1, 0.5f}).time(0.5f).ease(Ease::Linear).onComplete("Done"));
  world.Step(15);
  EXPECT_NEAR(tint->color.a, 0.25f, 1e-3f);
  world.Step(15);
  EXPECT_EQ(tint->color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(Take(), (Journal{"overlay.Done@30"}));
  // A new colour set between the tweens must survive the fade, so its red, green and blue are not
  // taken from the first tween.
  tint->color = Color(0.2f, 0.4f, 0.6f, 0.5f);
  Tween::ColorTo(overlay, TweenArgs::FromTable({{"amount", 0.0f}, {"time", 0.5f}}));
  world.Step(30);
  EXPECT_EQ(tint->color, Color(0.2f, 0.4f, 0.6f, 0)) << "a fade changes the alpha only";
}

TEST_F(TweenTest, AColourTweenOnAnObjectWithNothingToColourIsDroppedWithAWarning) {
  GameObject* plain = Make("plain");
  Tween::ColorTo(plain, TweenArgs().a(0).time(1).onComplete("Done"));
  world.Step(2);
  EXPECT_TRUE(world.Logged("'plain': a colour tween found no renderer or image to colour"));
  EXPECT_EQ(Tween::Count(plain), 0);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, AColourTweenEndsSilentlyWhenItsTargetComponentGoes) {
  GameObject* overlay = Make("overlay");
  auto* tint = overlay->AddComponent<Tint>();
  Tween::ColorTo(overlay, TweenArgs().a(1).time(1).onComplete("Done"));
  world.Step(10);
  // Only the component goes; the object and its receiver remain and could take Done, yet none is
  // sent.
  DestroyImmediate(tint);
  world.Step(60);
  EXPECT_EQ(Tween::Count(overlay), 0);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, RequestsWithoutAnObjectOrAnEngineAreRefusedWithAWarning) {
  EXPECT_FALSE(Tween::MoveTo(nullptr, TweenArgs().x(1)).valid());
  EXPECT_TRUE(world.Logged("a move tween was asked for with no object"));
  EXPECT_EQ(Tween::Count(nullptr), 0);
  Tween::Pause(nullptr);
  Tween::Stop(nullptr);
}

}  // namespace
}  // namespace engine::test
