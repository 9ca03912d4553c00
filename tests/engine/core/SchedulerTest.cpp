/*
 * Checks when delayed calls and coroutines run, in which order, and what stops them. The fixture
 * points the shared Probe journal at its own vector; a test makes labelled probes, schedules work
 * on them, steps the world by a chosen frame time and then compares journal entries. Entries that
 * carry "@" and a frame number pin down the exact frame. Time comes from the steps alone, so frame
 * time and time scale together decide when a delay is over.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

class Scheduler : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::journal = &journal;
    Probe::Register();
  }
  // Comes before the fixture's members are destroyed, so hooks that run while the world is torn
  // down no longer reach the journal.
  void TearDown() override { Probe::journal = nullptr; }
  Probe* Make(const std::string& label) {
    auto* p = world.Spawn<Probe>(label);
    // Set after Spawn, so hooks that ran inside it were noted under the default label.
    p->label = label;
    return p;
  }
  // The frames in which `entry` prefixes appeared.
  std::vector<std::string> Pings() {
    std::vector<std::string> out;
    for (auto& j : journal)
      if (j.find("Ping@") != std::string::npos || j.find("Blink-end@") != std::string::npos) out.push_back(j);
    return out;
  }
  // Declared before the world and therefore destroyed after it.
  std::vector<std::string> journal;
  TestWorld world;
};

// The due frame is the delay divided by the game time of one frame, which is dt times timeScale.
// With a scale of 0.2 and a dt of 0.1 a frame is worth 0.02 s, so a delay of 1 s is over in frame
// 50.
struct DueCase {
  float timeScale;
  float dt;
  float delay;
  int64_t dueFrame;  // the frame in which the call runs, counting from the first frame after Invoke
};

class InvokeDue : public Scheduler, public ::testing::WithParamInterface<DueCase> {};

TEST_P(InvokeDue, RunsOnTheExactFrameGameTimeReachesTheDelay) {
  const DueCase c = GetParam();
  Probe* p = Make("p");
  Time::timeScale = c.timeScale;
  p->Invoke("Ping", c.delay);
  // Stops one frame short of the due one. For a due frame of 1 this asks for zero steps, which
  // must run nothing.
  world.Step(static_cast<int>(c.dueFrame) - 1, c.dt);
  EXPECT_TRUE(Pings().empty()) << "ran early";
  world.Step(1, c.dt);
  EXPECT_EQ(Pings(), (Journal{"p.Ping@" + std::to_string(c.dueFrame)}));
}

// Steps such as 0.03 and 1/60 have no exact binary form, so their sum may fall a hair short of the
// delay; the call must still not slip a frame. The last case shows that a zero delay waits for the
// next frame.
INSTANTIATE_TEST_SUITE_P(TimeScales, InvokeDue,
                         ::testing::Values(DueCase{1.0f, 0.03f, 3.0f, 100},
                                           DueCase{1.0f, 1.0f / 60, 1.0f, 60}, DueCase{0.2f, 0.1f, 1.0f, 50},
                                           DueCase{0.2f, 0.03f, 0.6f, 100}, DueCase{1.0f, 0.016f, 0.0f, 1}));

TEST_F(Scheduler, TimeScaleZeroHoldsDelayedCallsAndRoutinesUntilTimeRunsAgain) {
  Probe* p = Make("p");
  p->Invoke("Ping", 0.5f);
  // The probe is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, while captures live in the lambda object, which is gone once this statement ends.
  p->StartCoroutine([](Probe& self) -> Routine {
    co_await WaitForSeconds(0.5f);
    self.Note("waited@" + std::to_string(Time::frameCount));
  }(*p));
  Time::timeScale = 0;
  world.Step(100, 0.1f);
  EXPECT_TRUE(Pings().empty());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.waited@" + std::to_string(Time::frameCount)), 0);
  Time::timeScale = 1;
  world.Step(5, 0.1f);
  // The 100 frames at scale 0 added no game time; five more at 0.1 s make up the 0.5 s, hence
  // frame 105.
  EXPECT_EQ(Pings(), (Journal{"p.Ping@105"}));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "p.waited@105"), journal.end());
}

TEST_F(Scheduler, ZeroDelayScheduledByADelayedCallRunsNextFrame) {
  Probe* p = Make("p");
  int pings = 0;
  p->onPing = [&](Probe& self) {
    if (++pings < 3) self.Invoke("Ping", 0);
  };
  p->Invoke("Ping", 0);
  world.Step(3);
  // Each run schedules the next until the third. Had a zero delay been served within the same
  // frame, all three would read "@1".
  EXPECT_EQ(Pings(), (Journal{"p.Ping@1", "p.Ping@2", "p.Ping@3"}));
}

TEST_F(Scheduler, ACallDueWithinTheMarginIsNotHeldBackByAZeroDelayCallScheduledBeforeIt) {
  struct Case {
    const char* what;
    bool repeating;  // the call that schedules is an InvokeRepeating, rescheduling itself
  };
  for (const Case c : {Case{"a zero delay call", false}, Case{"a repeating call", true}}) {
    SCOPED_TRACE(c.what);
    journal.clear();
    Probe* p = Make(std::string("p") + (c.repeating ? "r" : "z"));
    // Due 0.05 ms after the third frame's game time: within the margin, so it runs in frame 3.
    const float dueTime = 0.3f + 0.00005f;
    // Both rounds share one world and its frame counter, so frames are counted from here.
    const int64_t start = Time::frameCount;
    // Scheduled first but due last: the call that is due at 0.25 runs before it in frame 3 and
    // adds another one in between.
    p->Invoke("Take", dueTime, 1);
    if (c.repeating) {
      // Due at 0.25 in frame 3, next at 0.26, which is already past: a new call due before the one above.
      p->InvokeRepeating("Ping", 0.25f, 0.01f);
    } else {
      // Scheduled during frame 3 with no delay, this is due at about 0.3, just ahead of Take1 at
      // 0.30005. It has to wait a frame, but Take1 must not wait with it.
      p->onPing = [](Probe& self) { self.Invoke("Take", 0, 2); };
      p->Invoke("Ping", 0.25f);
    }
    std::vector<int64_t> takeFrames;
    for (int f = 0; f < 4; ++f) {
      world.Step(1, 0.1f);
      // The journal is not cleared between frames, so the entry is found again in each later one;
      // the first frame recorded is the one that counts.
      if (std::find(journal.begin(), journal.end(), p->label + ".Take1") != journal.end())
        takeFrames.push_back(Time::frameCount - start);
    }
    ASSERT_FALSE(takeFrames.empty());
    EXPECT_EQ(takeFrames.front(), 3);
    if (c.repeating) {
      p->CancelInvoke();
    } else {
      EXPECT_EQ(std::count(journal.begin(), journal.end(), p->label + ".Take2"), 1)
          << "the new call runs too";
    }
  }
}

TEST_F(Scheduler, CancelAndIsInvokingByName) {
  Probe* p = Make("p");
  p->Invoke("Ping", 1);
  p->Invoke("Take", 1, 7);
  EXPECT_TRUE(p->IsInvoking("Ping"));
  EXPECT_TRUE(p->IsInvoking());
  p->CancelInvoke("Ping");
  EXPECT_FALSE(p->IsInvoking("Ping"));
  EXPECT_TRUE(p->IsInvoking("Take"));
  world.StepSeconds(1.1);
  EXPECT_TRUE(Pings().empty());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "p.Take7"), journal.end());
  // A call that has run is no longer pending, and the other was cancelled.
  EXPECT_FALSE(p->IsInvoking());
}

// Enough calls falling due together to need more than one merge pass: they run by due time, and calls due at
// the same time in the order they were scheduled.
TEST_F(Scheduler, CallsDueInOneFrameRunByDueTimeThenInSchedulingOrder) {
  Probe* p = Make("p");
  Journal expected[3];
  for (int i = 0; i < 100; ++i) {
    // As 7 leaves remainder 1 when divided by 3, this steps through 0, 1, 2, 0 and so on, so
    // neighbouring calls fall into different groups.
    const int due = (i * 7) % 3;  // 0.01, 0.02 or 0.03 s
    p->Invoke("Take", 0.01f * static_cast<float>(due + 1), i);
    expected[due].push_back("p.Take" + std::to_string(i));
  }
  // One frame of 0.05 s passes all three due times, so the 100 calls fall due together.
  world.Step(1, 0.05f);
  Journal order;
  // The group due first comes first, each in scheduling order: 0, 3, 6 up to 99, then 1, 4, 7 and
  // so on.
  for (const Journal& group : expected) order.insert(order.end(), group.begin(), group.end());
  Journal taken;
  for (const std::string& entry : journal)
    if (entry.rfind("p.Take", 0) == 0) taken.push_back(entry);
  EXPECT_EQ(taken, order);
  EXPECT_FALSE(p->IsInvoking());
}

// A call that cancels another falling due in the same frame stops it, and IsInvoking sees the one still to
// run.
TEST_F(Scheduler, ACallCancelsAnotherDueInTheSameFrame) {
  Probe* p = Make("p");
  Probe* q = Make("q");
  bool sawPending = false;
  // Due at 0.01, this runs ahead of q's calls at 0.02, although the same frame serves them all.
  p->onPing = [&](Probe&) {
    sawPending = q->IsInvoking("Ping");
    // Cancels by name, so q's Take, due at the same moment, still runs.
    q->CancelInvoke("Ping");
  };
  p->Invoke("Ping", 0.01f);
  q->Invoke("Ping", 0.02f);
  q->Invoke("Take", 0.02f, 3);
  world.Step(1, 0.05f);
  EXPECT_TRUE(sawPending);
  EXPECT_EQ(Pings(), (Journal{"p.Ping@1"}));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "q.Take3"), journal.end());
  // Neither the calls that ran nor the cancelled one may leave an entry behind.
  EXPECT_EQ(world.engine().pendingInvokeCount(), 0u);
}

TEST_F(Scheduler, DelayedCallsGoOnWhileInactiveAndDieWithTheObject) {
  Probe* p = Make("p");
  Probe* q = Make("q");
  p->Invoke("Ping", 0.1f);
  q->Invoke("Ping", 0.1f);
  p->gameObject().SetActive(false);
  Destroy(&q->gameObject());
  world.StepSeconds(0.2);
  // Both calls passed their due time, but one came from an inactive object and the other from a
  // destroyed one; just the first is noted.
  EXPECT_EQ(Pings().size(), 1u);
  EXPECT_EQ(Pings()[0].rfind("p.Ping", 0), 0u);
}

TEST_F(Scheduler, DestroyInsideADelayedCallIsDeferredAndLaterCallsAreDropped) {
  Probe* p = Make("p");
  Ref<GameObject> obj(&p->gameObject());
  // The object is destroyed from within its own method, so it has to stay alive until that call
  // has returned.
  p->onPing = [](Probe& self) { Destroy(&self.gameObject()); };
  p->Invoke("Ping", 0.1f);
  p->Invoke("Take", 0.2f, 1);
  world.StepSeconds(0.5);
  EXPECT_FALSE(obj);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Take1"), 0);
}

TEST_F(Scheduler, UnknownMethodIsReportedNotCalled) {
  Probe* p = Make("p");
  p->Invoke("NoSuchThing", 0);
  world.Step();
  EXPECT_TRUE(world.Logged("no method 'NoSuchThing'"));
}

TEST_F(Scheduler, InvokeRepeatingKeepsItsRate) {
  Probe* p = Make("p");
  p->InvokeRepeating("Ping", 0.5f, 0.25f);
  world.Step(60, 1.0f / 60);  // one second: at 0.5, 0.75, 1.0
  // At 60 frames a second, 0.5 s is 30 frames and the interval of 0.25 s is 15, giving 30, 45 and
  // 60.
  EXPECT_EQ(Pings(), (Journal{"p.Ping@30", "p.Ping@45", "p.Ping@60"}));
}

TEST_F(Scheduler, SendMessageReachesEveryBehaviourWithTheMethod) {
  GameObject* obj = world.Create("o");
  auto* a = obj->AddComponent<Probe>();
  a->label = "a";
  auto* b = obj->AddComponent<Probe>();
  b->label = "b";
  SendMessage(obj, "Take", 5);
  // An unknown name and, below, a null target are expected to return quietly.
  SendMessage(obj, "Missing");
  SendMessage(nullptr, "Take", 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Take5"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Take5"), 1);
}

TEST_F(Scheduler, RoutineRunsToItsFirstWaitAtOnceThenOnTheRightFrames) {
  Probe* p = Make("p");
  p->StartCoroutine([](Probe& self) -> Routine {
    self.Note("a@" + std::to_string(Time::frameCount));
    co_await NextFrame();
    self.Note("b@" + std::to_string(Time::frameCount));
    co_await WaitForSeconds(0.1f);
    self.Note("c@" + std::to_string(Time::frameCount));
    co_await WaitUntil([] { return Time::frameCount >= 20; });
    self.Note("d@" + std::to_string(Time::frameCount));
    co_await WaitForEndOfFrame();
    self.Note("e@" + std::to_string(Time::frameCount));
  }(*p));
  world.Step(25, 0.02f);
  Journal notes;
  for (auto& j : journal)
    if (j.size() > 2 && j[2] != 'A' && j[2] != 'O' && j[2] != 'S' && j[2] != 'U') notes.push_back(j);
  // The part before the first wait runs inside StartCoroutine, at frame 0. From frame 1, 0.1 s
  // takes five frames of 0.02, giving 6. Waiting for the end of the frame resumes within the same
  // frame, so d and e share 20.
  EXPECT_EQ(notes, (Journal{"p.a@0", "p.b@1", "p.c@6", "p.d@20", "p.e@20"}));
}

TEST_F(Scheduler, NestedRoutineFinishesBeforeTheOuterGoesOn) {
  Probe* p = Make("p");
  p->StartCoroutine([](Probe& self) -> Routine {
    co_await self.Blink();
    self.Note("after@" + std::to_string(Time::frameCount));
  }(*p));
  world.Step(3);
  Journal notes;
  for (auto& j : journal)
    if (j.find("Blink") != std::string::npos || j.find("after") != std::string::npos) notes.push_back(j);
  // The outer routine goes on in the frame in which the inner one ends, with no extra frame for
  // the hand-over.
  EXPECT_EQ(notes, (Journal{"p.Blink-start", "p.Blink-end@1", "p.after@1"}));
}

// Each level waits on the next; the innermost waits a frame and a short time, then every level goes on.
Routine Nest(Probe& self, int depth) {
  if (depth == 0) {
    co_await NextFrame();
    co_await WaitForSeconds(0.05f);
    self.Note("leaf@" + std::to_string(Time::frameCount));
    co_return;
  }
  co_await Nest(self, depth - 1);
  // Noted at levels 25, 50, 75 and 100 alone, which keeps the expected list short.
  if (depth % 25 == 0) self.Note("level" + std::to_string(depth) + "@" + std::to_string(Time::frameCount));
}

TEST_F(Scheduler, DeeplyNestedRoutinesAllRunToTheirEnd) {
  Probe* p = Make("p");
  p->StartCoroutine(Nest(*p, 100));
  world.Step(6, 0.02f);
  Journal notes;
  for (auto& j : journal)
    if (j.find('@') != std::string::npos) notes.push_back(j);
  // The leaf resumes in frame 1 at 0.02 s and waits until 0.07 s. Frame 3 is at 0.06 and frame 4
  // at 0.08, so it ends in frame 4, and all the levels above unwind in that same frame, innermost
  // first.
  EXPECT_EQ(notes, (Journal{"p.leaf@4", "p.level25@4", "p.level50@4", "p.level75@4", "p.level100@4"}));
  EXPECT_EQ(world.engine().runningRoutineCount(), 0u);
}

TEST_F(Scheduler, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
  Probe* p = Make("p");
  Probe* q = Make("q");
  auto loop = [](Probe& self) -> Routine {
    for (;;) {
      co_await NextFrame();
      self.Note("tick");
    }
  };
  p->StartCoroutine(loop(*p));
  q->StartCoroutine(loop(*q));
  world.Step(2);
  p->gameObject().SetActive(false);
  Destroy(&q->gameObject());
  world.Step(3);
  p->gameObject().SetActive(true);
  world.Step(3);
  // Both ticks come from the first two frames: switching the object back on does not revive a
  // routine that deactivation stopped.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.tick"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "q.tick"), 2);
  EXPECT_EQ(world.engine().runningRoutineCount(), 0u);
}

TEST_F(Scheduler, RoutineThatDestroysItsOwnObjectEndsCleanly) {
  Probe* p = Make("p");
  Ref<GameObject> obj(&p->gameObject());
  p->StartCoroutine([](Probe& self) -> Routine {
    co_await NextFrame();
    Destroy(&self.gameObject());
    // Destroy is deferred, so the routine still gets to this wait; it is then dropped while
    // suspended and never reaches the note.
    co_await NextFrame();
    self.Note("never");
  }(*p));
  world.Step(4);
  EXPECT_FALSE(obj);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.never"), 0);
}

TEST_F(Scheduler, RoutineRestartingItselfLoopsForEver) {
  struct Looper : Behaviour {
    int runs = 0;
    Routine Again() {
      ++runs;
      co_await WaitForSeconds(0.5f);
      // The new routine runs to its own wait at once and this one then ends, so one routine
      // remains however long the loop goes on.
      StartCoroutine(Again());
    }
  };
  auto* l = world.Spawn<Looper>("looper");
  l->StartCoroutine(l->Again());
  world.StepSeconds(2.05, 0.05f);
  // One run at the start, then one each at 0.5, 1.0, 1.5 and 2.0 s; the extra 0.05 s lets the last
  // one happen.
  EXPECT_EQ(l->runs, 5);
  EXPECT_EQ(world.engine().runningRoutineCount(), 1u);
}

TEST_F(Scheduler, StartCoroutineOnInactiveObjectIsRefused) {
  Probe* p = Make("p");
  p->gameObject().SetActive(false);
  // Zero stands for no routine started.
  EXPECT_EQ(p->StartCoroutine(p->Blink()), 0u);
  EXPECT_TRUE(world.Logged("inactive"));
}

TEST_F(Scheduler, RoutineBoundByNameStartsThroughTheRegistry) {
  Probe* p = Make("p");
  // Finds the method through the name that Probe::Register bound to it.
  p->StartCoroutine("Blink");
  world.Step(2);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "p.Blink-end@1"), journal.end());
}

}  // namespace
}  // namespace engine::test
