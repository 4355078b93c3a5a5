/*
 * Pins down the basic rules of the core: repeatable random numbers, a clock counted in frames,
 * life tokens and event dispatch. An Owner hands out tokens that die when it is cancelled or
 * destroyed, and the dispatcher uses the same owner to drop listeners. Most dispatcher tests let
 * listeners append to a log, so one comparison shows both who ran and in what order. Several of
 * them change or destroy the dispatcher from inside a listener, where the order of steps matters
 * most.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"

using namespace engine::core;

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        double va = a.random();
        // Exact equality is meant here: the same seed must give the same bits, not just close
        // values.
        EXPECT_EQ(va, b.random());
        EXPECT_GE(va, 0.0);
        EXPECT_LT(va, 1.0);
        if (va != c.random()) differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesIncludeBothEnds) {
    Random r(7);
    std::set<int64_t> seen;
    for (int i = 0; i < 1000; ++i) {
        int64_t v = r.range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    // All five values from -2 to 2 turned up, both ends included.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.range(5, 5), 5);
    // With the ends swapped the first argument is returned, and below(0) gives 0 although no
    // number lies below it.
    EXPECT_EQ(r.range(5, 1), 5);
    EXPECT_EQ(r.below(0), 0);
    // The widest ranges neither overflow nor leave the range.
    for (int i = 0; i < 100; ++i) {
        // This range has 2^64 values, one more than a 64-bit count can hold. Any result is in
        // range, so there is nothing to compare.
        int64_t v = r.range(INT64_MIN, INT64_MAX);
        (void)v;
        int64_t w = r.range(INT64_MIN, INT64_MIN + 1);
        EXPECT_TRUE(w == INT64_MIN || w == INT64_MIN + 1);
    }
}

TEST(Clock, SecondsAreFramesOverSixty) {
    Clock c;
    c.advance(90);
    EXPECT_EQ(c.frame(), 90);
    EXPECT_DOUBLE_EQ(c.seconds(), 1.5);
    EXPECT_EQ(c.wholeSeconds(), 1);
}

TEST(Owner, TokensDieWithTheOwnerAndOnCancel) {
    // A token that was never tied to an owner counts as alive, so work scheduled without an owner
    // is not dropped.
    LifeToken unbound;
    EXPECT_TRUE(unbound.alive());
    LifeToken t;
    {
        Owner o;
        t = o.token();
        EXPECT_TRUE(t.alive());
        // Cancelling ends the tokens given out so far but not the owner: the next token() is alive
        // again.
        o.cancelOwned();
        EXPECT_FALSE(t.alive());
        t = o.token();
        EXPECT_TRUE(t.alive());
    }
    // The token outlives its owner and can still be asked.
    EXPECT_FALSE(t.alive());
}

namespace {
struct Node : EventDispatcher {
    Node* up = nullptr;
    // Bubbling follows this link from node to node and ends at the node whose link is null.
    EventDispatcher* bubbleParent() const override { return up; }
};
}  // namespace

TEST(EventDispatcher, BubblingOrderAndStopPropagation) {
    Node root, mid, leaf;
    mid.up = &root;
    leaf.up = &mid;
    std::string log;
    leaf.addEventListener("e", [&](Event& e) {
        log += "leaf(" + std::string(e.currentTarget() == &leaf ? "self" : "?") + ") ";
    });
    mid.addEventListener("e", [&](Event& e) {
        log += "mid ";
        EXPECT_EQ(e.target(), &leaf);
        EXPECT_EQ(e.currentTarget(), &mid);
    });
    mid.addEventListener("e", [&](Event&) { log += "mid2 "; });
    root.addEventListener("e", [&](Event&) { log += "root "; });
    leaf.dispatchEventWith("e", true);
    EXPECT_EQ(log, "leaf(self) mid mid2 root ");

    log.clear();
    leaf.dispatchEventWith("e", false);
    EXPECT_EQ(log, "leaf(self) ");

    log.clear();
    uint64_t stopper = mid.addEventListener("e", [](Event& e) { e.stopPropagation(); });
    leaf.dispatchEventWith("e", true);
    EXPECT_EQ(log, "leaf(self) mid mid2 ");  // mid's listeners all run, root does not
    // Taken out again so that the next part shows the effect of stopImmediatePropagation alone.
    mid.removeEventListener(stopper);

    log.clear();
    // Registered after the two logging listeners, which therefore still run. The one added next is
    // cut off, and so is the root.
    mid.addEventListener("e", [](Event& e) { e.stopImmediatePropagation(); });
    mid.addEventListener("e", [&](Event&) { log += "late "; });
    leaf.dispatchEventWith("e", true);
    EXPECT_EQ(log, "leaf(self) mid mid2 ");
}

TEST(EventDispatcher, ListenersAddedOrRemovedDuringDispatch) {
    EventDispatcher d;
    std::string log;
    uint64_t second = 0;
    d.addEventListener("e", [&](Event&) {
        log += "1";
        // The second listener was still to come in this dispatch and must be skipped. It is
        // captured by reference because its id is known only after this listener is registered.
        d.removeEventListener(second);
        d.addEventListener("e", [&](Event&) { log += "new"; });
    });
    second = d.addEventListener("e", [&](Event&) { log += "2"; });
    d.dispatchEventWith("e");
    EXPECT_EQ(log, "1");
    log.clear();
    d.dispatchEventWith("e");
    // The second dispatch adds another listener, but only the one added by the first dispatch
    // runs: "1new", not "1newnew".
    EXPECT_EQ(log, "1new");
}

TEST(EventDispatcher, OwnedListenersDropWithTheirOwner) {
    EventDispatcher d;
    int calls = 0;
    auto* owner = new Owner;
    d.addEventListener(
        "e", [&](Event&) { ++calls; }, owner);
    Owner other;
    d.addEventListener(
        "e", [&](Event&) { ++calls; }, &other);
    d.addEventListener(
        "f", [&](Event&) { ++calls; }, &other);
    delete owner;
    d.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    // Two are removed for this owner, one under each event name.
    EXPECT_EQ(d.removeEventListenersOf(&other), 2);
    d.dispatchEventWith("e");
    d.dispatchEventWith("f");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d.hasEventListener("e"));
}

TEST(EventDispatcher, ListenerMayDestroyTheDispatcher) {
    auto* d = new EventDispatcher;
    int calls = 0;
    d->addEventListener("e", [&](Event&) {
        ++calls;
        // The dispatcher is gone while its own dispatch is still running; the second listener must
        // not be called, and nothing below may touch d.
        delete d;
    });
    d->addEventListener("e", [&](Event&) { ++calls; });
    d->dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, PayloadAndTypedListeners) {
    struct Nav : Event {
        explicit Nav(std::string id) : Event("changeScreen", true), id(std::move(id)) {}
        std::string id;
    };
    EventDispatcher d;
    std::string got;
    d.on<Nav>("changeScreen", [&](Nav& e) { got = e.id; });
    d.addEventListener("data", [&](Event& e) {
        // A payload of another type gives null, so the listener then adds nothing.
        if (auto* s = e.dataAs<std::string>()) got += *s;
    });
    Nav nav("gameToCook");
    d.dispatchEvent(nav);
    d.dispatchEventWith("changeScreen");  // a plain Event: ignored by the typed listener
    d.dispatchEventWith("data", false, std::string("!"));
    EXPECT_EQ(got, "gameToCook!");
}
