/*
 * Steps the gate through made-up millisecond times, without a clock: it pumps unseen until the
 * first events are noted, then for kHoldMs after the latest ones.
 */
#include "platform/event_pump_gate.hpp"

#include <gtest/gtest.h>

using platform::EventPumpGate;

TEST(EventPumpGate, PumpsUnseenAtTheStartAndForAWhileAfterEventsThenLooksFirst) {
    EventPumpGate gate;
    EXPECT_TRUE(gate.PumpsUnseen(0));
    EXPECT_TRUE(gate.PumpsUnseen(100000)) << "nothing came yet: SDL is pumped to learn anything";
    gate.NoteEvents(1000);
    EXPECT_TRUE(gate.PumpsUnseen(1000));
    EXPECT_TRUE(gate.PumpsUnseen(1000 + EventPumpGate::kHoldMs - 1));
    // The hold excludes its end: exactly kHoldMs after the events it is over.
    EXPECT_FALSE(gate.PumpsUnseen(1000 + EventPumpGate::kHoldMs));
    gate.NoteEvents(5000);
    EXPECT_TRUE(gate.PumpsUnseen(5000 + EventPumpGate::kHoldMs / 2)) << "new events hold the pump again";
    EXPECT_FALSE(gate.PumpsUnseen(9000));
}
