/*
 * Checks Signal and its Connection handles: listeners are called in the order they were connected,
 * and each Connection cuts its listener when disconnected, destroyed, overwritten, or when the
 * signal is gone. A listener cut during a call is skipped for the rest of it, one added during a
 * call waits for the next, and a copied signal calls none of the original's listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Signal.h"

TEST(Signal, CallsEveryConnectedListenerInOrder)
{
  Signal<int, const std::string&> changed;
  std::vector<std::string> heard;
  Connection first =
      changed.Connect([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
  Connection second =
      changed.Connect([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
  changed(1, "x");
  EXPECT_EQ(heard, (std::vector<std::string>{"a1x", "b1x"}));
  EXPECT_TRUE(first.Connected());
  EXPECT_TRUE(changed.HasListeners());
}

TEST(Signal, AConnectionCutsItsListenerWhenDisconnectedDestroyedOrReplaced)
{
  Signal<> changed;
  int calls = 0;
  Connection kept = changed.Connect([&] { ++calls; });
  {
    // Destroyed at the end of this block, so its +10 never runs and calls stays 1.
    Connection scoped = changed.Connect([&] { calls += 10; });
  }
  changed();
  EXPECT_EQ(calls, 1) << "a destroyed connection is cut";

  // Overwriting kept cuts the +1 listener, so the next call adds only 100: 1 + 100 = 101.
  kept = changed.Connect([&] { calls += 100; });
  changed();
  EXPECT_EQ(calls, 101) << "replacing a connection cuts the one it held";

  kept.Disconnect();
  changed();
  EXPECT_EQ(calls, 101);
  EXPECT_FALSE(kept.Connected());
  EXPECT_FALSE(changed.HasListeners());

  Connection moved = std::move(kept);
  EXPECT_FALSE(moved.Connected());
}

// A listener that ends another (a window closing from inside a handler, say) must not have
// it called afterwards within the same event.
TEST(Signal, AListenerCutDuringACallIsNotCalledAfterwards)
{
  Signal<> changed;
  std::vector<int> heard;
  // Held by pointer so the first listener can destroy it mid-call, cutting listener 2 before its
  // turn.
  auto second = std::make_unique<Connection>();
  Connection first = changed.Connect([&] {
    heard.push_back(1);
    second.reset();
  });
  *second = changed.Connect([&] { heard.push_back(2); });
  Connection added;
  Connection third = changed.Connect([&] {
    heard.push_back(3);
    // The guard connects listener 4 only once; on the second call added is already connected.
    if (!added.Connected()) added = changed.Connect([&] { heard.push_back(4); });
  });
  changed();
  EXPECT_EQ(heard, (std::vector<int>{1, 3})) << "a listener connected during a call waits for the next one";
  heard.clear();
  changed();
  EXPECT_EQ(heard, (std::vector<int>{1, 3, 4}));
}

TEST(Signal, ConnectionsOutliveTheirSignalSafely)
{
  Connection connection;
  {
    Signal<> changed;
    connection = changed.Connect([] {});
    EXPECT_TRUE(connection.Connected());
  }
  EXPECT_FALSE(connection.Connected());
  // Disconnecting after the signal is gone must do nothing.
  connection.Disconnect();
}

TEST(Signal, ACopyStartsWithoutListeners)
{
  Signal<> original;
  int calls = 0;
  Connection connection = original.Connect([&] { ++calls; });
  Signal<> copy = original;
  copy();
  EXPECT_EQ(calls, 0);
  original();
  EXPECT_EQ(calls, 1);
}
