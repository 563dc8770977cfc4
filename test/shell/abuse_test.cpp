// A short run of the monkey; tools/abuse.cpp makes long ones.
#include <gtest/gtest.h>

#include "support/monkey.h"

namespace parlemo {
namespace {

class Abuse : public testing::TestWithParam<int> {};

TEST_P(Abuse, ReachesEveryScreenAndLeavesEachInOrder) {
  constexpr int kLeastEvents = 2000;
  constexpr int kMostEvents = 20'000;
  Monkey monkey(GetParam());
  for (int event = 0; event < kLeastEvents || !monkey.screensMissed().empty(); ++event) {
    ASSERT_LT(event, kMostEvents) << "screen " << indexOf(*monkey.screensMissed().begin())
                                  << " is never reached";
    monkey.act();
    ASSERT_EQ(monkey.app().layoutFaults(), "") << "event " << event;
  }
  EXPECT_FALSE(monkey.app().messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Seed, Abuse, testing::Values(1, 2, 3));

}  // namespace
}  // namespace parlemo
