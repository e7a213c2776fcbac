// The undo history on plain strings: steps back and forth, a commit after an
// undo, commits that change nothing, and the limit of kept steps.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "history/History.h"

namespace kivrel {
namespace {

// Undo and Redo return the state they arrive at, so five commits give five steps back that end
// with the initial "a", and "f" itself is not among them.
TEST(History, UndoAndRedoWalkEveryStepBothWays) {
    History<std::string> history("a");
    for (const char* state : {"b", "c", "d", "e", "f"})
        ASSERT_TRUE(history.Commit(state));
    std::vector<std::string> back;
    while (history.CanUndo())
        back.push_back(history.Undo());
    EXPECT_EQ(back, (std::vector<std::string>{"e", "d", "c", "b", "a"}));
    std::vector<std::string> forth;
    while (history.CanRedo())
        forth.push_back(history.Redo());
    EXPECT_EQ(forth, (std::vector<std::string>{"b", "c", "d", "e", "f"}));
    EXPECT_EQ(history.Present(), "f");
}

TEST(History, ACommitAfterAnUndoDropsWhatCouldBeRedone) {
    History<std::string> history("a");
    history.Commit("b");
    history.Commit("c");
    EXPECT_EQ(history.Undo(), "b");
    ASSERT_TRUE(history.Commit("x"));
    EXPECT_FALSE(history.CanRedo());
    // The steps left are "a" and "b": the commit of "x" put "b" in the past and discarded "c".
    EXPECT_EQ(history.UndoSteps(), 2u);
    EXPECT_EQ(history.Undo(), "b");
    EXPECT_EQ(history.Redo(), "x");
}

TEST(History, TheSameStateAgainIsNoStepAndKeepsTheRedo) {
    History<std::string> history("a");
    EXPECT_FALSE(history.Commit("a"));
    EXPECT_FALSE(history.CanUndo());
    history.Commit("b");
    history.Undo();
    // The present is "a" again after the undo, and the comparison is with the present, so this
    // commit must not clear the "b" waiting to be redone.
    EXPECT_FALSE(history.Commit("a"));
    EXPECT_TRUE(history.CanRedo());
    EXPECT_EQ(history.Redo(), "b");
}

TEST(History, KeepsAHundredStepsAndDropsTheOldest) {
    History<std::string> history("0");
    for (int k = 1; k <= 150; ++k)
        history.Commit(std::to_string(k));
    // After 150 commits the present is "150" and the hundred states before it are "50" to "149";
    // "0" to "49" have been dropped.
    EXPECT_EQ(history.UndoSteps(), 100u);
    std::string oldest;
    while (history.CanUndo())
        oldest = history.Undo();
    EXPECT_EQ(oldest, "50");
    // Each undone step moves over to the redo side, so walking back to the oldest state loses none
    // of the hundred.
    EXPECT_EQ(history.RedoSteps(), 100u);
}

TEST(History, StepsBeyondEitherEndAndAnEmptyHistoryAreRefused) {
    History<std::string> history("a");
    EXPECT_THROW(history.Undo(), std::logic_error);
    EXPECT_THROW(history.Redo(), std::logic_error);
    // A limit of no steps is refused by the constructor, before there is a history to use.
    EXPECT_THROW(History<std::string>("a", 0), std::invalid_argument);
    history.Commit("b");
    // Reset replaces the present and forgets the committed step, so there is no way back to "a" or
    // "b".
    history.Reset("z");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Present(), "z");
}

}  // namespace
}  // namespace kivrel
