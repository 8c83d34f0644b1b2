/*
 * Plays the real board through taps and buttons and checks both the state of the game and what is
 * drawn. A test launches a level, usually with towers of its own, makes moves and compares towers,
 * selection and counts; ExpectAtRest then checks that the rings on show agree with the values.
 * StartMove leaves the rings in motion, which the tests of interruption rely on, while
 * WaitUntilStill lets them land. Level indices count from 0, and indices 0, 1 and 9 bring guides
 * that the later tests follow.
 */
#include "gameplay/ring_sort_board.h"

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/label.h"
#include "game_support/game_test.h"
#include "gameplay/donut_view.h"
#include "ui/bindings/toggle_actions.h"

namespace quoits {
namespace {

using testing::HasSubstr;

/// A level without a guide.
constexpr int kPlainLevel = 20;

class RingBoardTest : public GameTest {
protected:
    /// Every ring is shown in its own slot and colour, and no other is shown.
    static void ExpectAtRest() {
        for (const Ref<TowerView>& tower : TheBoard().Towers()) {
            for (int slot = 0; const Ref<DonutView>& ring : tower->donutViews) {
                EXPECT_FALSE(ring->busy());
                ASSERT_EQ(ring->Object().IsActive(), slot < tower->CountValues());
                // Views past the last value are hidden and have no slot to compare, so the check
                // stops at the first of them.
                if (slot == tower->CountValues()) break;
                const Vec2 offset = ring->verticalTransform->Position() - tower->GetTransform().Position();
                EXPECT_LT(glm::distance(offset, Vec2(0, ring->GetRightPositionY())), 1e-4F);
                EXPECT_EQ(ring->colorValue.Value(), tower->GetValues()[slot]);
                EXPECT_EQ(ring->frontRenderer->sortingOrder,
                          DonutView::FRONT_RENDERER_SORT_ORDER_ADD + slot++);
                EXPECT_FALSE(ring->isUp());
            }
        }
    }

    /// For each tower: 'y' for a tick, 'n' for a cross and '-' for no marker.
    static std::string Markers() {
        std::string marks;
        for (const Ref<TowerView>& tower : TheBoard().Towers()) {
            const ToggleBindingSpriteChange& marker = *tower->validHintTut;
            // The marker has no flag to read here, so a tick is told from a cross by the sprite it
            // shows.
            const bool valid = marker.RequireComponent<SpriteRenderer>().sprite == marker.spriteOn;
            marks += !marker.Object().IsActive() ? '-' : valid ? 'y' : 'n';
        }
        return marks;
    }

    static std::string Instruction() {
        return IsShown("Instruction") ? *Object("Instruction").GetComponentsInChildren<StyledLabel>()[0]->text
                                      : "";
    }

    static bool HandIsAt(int tower) {
        // The hand counts as being at a tower only when it is also shown, so a hidden hand left in
        // place does not pass.
        const Vec3 place = TheBoard().Towers()[tower]->GetTransform().Position();
        return TheBoard().hand->Object().IsActive() &&
               glm::distance(TheBoard().hand->Position(), place) < 1e-4F;
    }
};

TEST_F(RingBoardTest, TheMoveRule) {
    struct Case {
        const char* what;
        Towers before;
        bool hint;
        Towers after;
        std::optional<int> selected;
        int hintsLeft;
    };
    // Towers are listed bottom first. In the second case three 2s are lifted towards a tower with
    // two free slots, so two land and one goes back.
    const Case cases[] = {
        {"onto an empty tower", {{1, 2, 2}, {}}, false, {{1}, {2, 2}}, {}, 1},
        {"as far as there is room", {{1, 2, 2, 2}, {3, 2}}, false, {{1, 2}, {3, 2, 2, 2}}, {}, 1},
        {"another colour is selected instead", {{1, 2}, {1}}, false, {{1, 2}, {1}}, 1, 1},
        {"a full tower too", {{2}, {1, 1, 1, 2}}, true, {{2}, {1, 1, 1, 2}}, 1, 1},
        {"a finished tower takes no tap", {{2}, {1, 1, 1, 1}}, false, {{2}, {1, 1, 1, 1}}, 0, 1},
        {"an empty tower is not selected", {{}, {1}}, false, {{}, {1}}, 1, 1},
        {"the hint lands on any colour", {{2, 2}, {1, 1, 1}}, true, {{2}, {1, 1, 1, 2}}, {}, 0},
        {"a plain move keeps the hint", {{1, 2}, {2}}, true, {{1}, {2, 2}}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchAt(kPlainLevel, c.before);
        // Hint mode has to be on before the first tap of the move.
        if (c.hint) Tap("btn_Hint");
        Move(0, 1);
        EXPECT_EQ(State().towers, c.after);
        EXPECT_EQ(State().selected, c.selected);
        EXPECT_EQ(State().hints, c.hintsLeft);
        // A refused move, or one that the plain rule allows, leaves hint mode on. Spending the
        // hint ends it.
        EXPECT_EQ(State().hintMode, c.hint && c.hintsLeft > 0);
        // A selected tower holds a lifted ring, which ExpectAtRest would reject.
        if (!c.selected) ExpectAtRest();
    }
}

TEST_F(RingBoardTest, AWholeRunCanLiftTogether) {
    LaunchAt(kPlainLevel, Towers{{1, 2, 2, 2}, {3, 2}});
    *TowerView::MovingCode = 0;
    TapTower(0);
    WaitUntilStill();
    // Slot 1 holds the lowest of the three 2s, so its being up shows that the run rose as a whole
    // and not just its top ring.
    EXPECT_TRUE(TheBoard().Towers()[0]->donutViews[1]->isUp());
    TapTower(1);
    WaitUntilStill();
    EXPECT_EQ(State().towers, (Towers{{1, 2}, {3, 2, 2, 2}}));
    ExpectAtRest();
}

/// Each lift takes the next of ten bands of drawing orders above the resting rings, and after ten it comes
/// round.
TEST_F(RingBoardTest, ALiftedRingDrawsOverThoseOfTheNineLiftsBeforeIt) {
    LaunchAt(kPlainLevel, Towers{{1, 2}, {3}});
    const DonutView& top = *TheBoard().Towers()[0]->donutViews[1];
    std::vector<int> orders;
    for (int lift = 0; lift < 11; ++lift) {
        // The first tap lifts the ring and the second puts it down, so each pass is exactly one
        // lift and the board stays the same.
        TapTower(0);
        WaitUntilStill();
        orders.push_back(top.ringRenderer->sortingOrder);
        EXPECT_EQ(top.frontRenderer->sortingOrder, orders.back() + 10);
        TapTower(0);
        WaitUntilStill();
        EXPECT_EQ(top.ringRenderer->sortingOrder, 1 + DonutView::RENDERER_SORT_ORDER_ADD);
    }
    // The ring is in slot 1.
    const int first = orders[0] - 1 - DonutView::MOVING_RENDERER_SORT_ORDER_ADD;
    // The band of the first lift is not assumed, only that it is one of 0, 10 and so on up to 90.
    // If it is 90, the next lift gets (90 + 10) % 100 = 0.
    EXPECT_TRUE(first >= 0 && first < 100 && first % 10 == 0) << first;
    for (int lift = 0; lift < 11; ++lift) {
        EXPECT_EQ(orders[lift], 1 + DonutView::MOVING_RENDERER_SORT_ORDER_ADD + (first + 10 * lift) % 100);
    }
}

TEST_F(RingBoardTest, AnInterruptedMotionLeavesNoRingBusyLiftedOrAdrift) {
    LaunchAt(9, Towers{{1, 2, 2, 2}, {1}, {}});
    // Each pass cuts the move off one frame later, from at once to 15 frames in. Retry restores
    // the board, so every pass starts alike.
    for (int frames = 0; frames < 16; ++frames) {
        SCOPED_TRACE(frames);
        StartMove(0, 2);
        Frames(frames);
        Tap("btn_Retry");
        ExpectAtRest();

        // A refusal sends the first ring down again while it is still rising.
        TapTower(0);
        Frames(frames);
        // The 2 from tower 0 may not land on the 1, so tower 1 becomes selected instead. The
        // second tap on it puts its ring down again.
        TapTower(1);
        WaitUntilStill();
        TapTower(1);
        WaitUntilStill();
        ExpectAtRest();
    }
    StartMove(0, 2);
    Tap("btnAddTube");
    EXPECT_EQ(State().towers, (Towers{{1}, {1}, {2, 2, 2}, {}}));
    ExpectAtRest();
}

TEST_F(RingBoardTest, UndoWaitsForTheRingsAndHasFiveUses) {
    const Towers start{{1, 2}, {}, {1}};
    LaunchAt(kPlainLevel, start);
    // There is no move to take back yet, so the tap costs nothing.
    Tap("btn_Undo");
    EXPECT_EQ(State().undos, 5);

    StartMove(0, 1);
    // The rings are still in flight: the undo is refused with a toast and none is used up.
    Press("btn_Undo");
    EXPECT_TRUE(IsShown("Toast"));
    EXPECT_EQ(State().undos, 5);

    for (int left = 4; left >= 0; --left) {
        Tap("btn_Undo");
        EXPECT_EQ(State().towers, start);
        EXPECT_EQ(State().undos, left);
        Move(0, 1);
    }
    // The loop ended with a move, so there is a history to go back along. The refusal comes from
    // the count, which is 0.
    EXPECT_FALSE(TheBoard().Undo());
    Tap("btn_Retry");
    EXPECT_EQ(State().towers, start);
    EXPECT_EQ(State().undos, 5);
}

TEST_F(RingBoardTest, ATapOnAButtonDoesNotReachTheTowerUnderIt) {
    LaunchAt(kPlainLevel);
    // The button now lies right over the tower, so one tap could hit both. Hint mode shows that
    // the button took it, and the empty selection that the tower did not.
    Object("btn_Hint").GetTransform().SetPosition(TheBoard().Towers()[0]->GetTransform().Position());
    Tap("btn_Hint");
    EXPECT_TRUE(State().hintMode);
    EXPECT_EQ(State().selected, std::nullopt);
}

TEST_F(RingBoardTest, TheSecondaryButtonLeavesNoTowerFrozen) {
    LaunchAt(kPlainLevel, Towers{{1, 2}, {}});
    StartMove(0, 1);
    // The tap falls on the tower that the ring is still flying to.
    TapAt(State().towerRects[1].Center(), PointerButton::Secondary);
    WaitUntilStill();
    // The board is now {1}, {2}. The 2 may not go onto the 1, so tower 0 ends up selected, which
    // takes a working tap on both towers.
    Move(1, 0);
    EXPECT_EQ(State().selected, 0);
}

TEST_F(RingBoardTest, TheHandLeadsThroughTheFirstLevel) {
    LaunchAt(0);
    EXPECT_TRUE(HandIsAt(0));
    EXPECT_THAT(Instruction(), HasSubstr("pick up"));
    // The guide waits for tower 0, so a tap on another tower is ignored.
    TapTower(1);
    EXPECT_EQ(State().selected, std::nullopt);

    // Starting again while the hand is on its way brings it back for good.
    TapTower(0);
    Wait(0.4);
    Press("btn_Retry");
    Wait(1);
    EXPECT_TRUE(HandIsAt(0));

    TapTower(0);
    Wait(1);
    EXPECT_TRUE(HandIsAt(1));
    EXPECT_THAT(Instruction(), HasSubstr("other tower"));
    // Elsewhere a second tap on the selected tower puts the ring down. Here the guide waits for
    // tower 1 and the selection stays.
    TapTower(0);
    EXPECT_EQ(State().selected, 0);
    TapTower(1);
    EXPECT_FALSE(TheBoard().hand->Object().IsActive());
    EXPECT_EQ(Instruction(), "");
    WaitForWinPopup();
}

TEST_F(RingBoardTest, TheHandNeverTrapsThePlayerOnAnotherBoard) {
    // The hand would lead from tower 0 to tower 1, but here a 2 would have to land on a 1. The
    // hand stays away and the level can be played freely.
    LaunchAt(0, Towers{{1, 1, 2, 2}, {2, 2, 1, 1}, {}});
    EXPECT_FALSE(HandIsAt(0));
    WinLevel();

    // Here the 1s of tower 0 do fit onto tower 1, so the hand comes back after the undo. Once that
    // move is made, tower 0 ends in 2 and tower 1 in 1, and the resumed board has no hand.
    LaunchAt(0, Towers{{2, 2, 1, 1}, {1}, {2, 2, 1}});
    Move(0, 1);
    Tap("btn_Undo");
    EXPECT_TRUE(HandIsAt(0));
    Move(0, 1);
    Relaunch();
    EXPECT_FALSE(HandIsAt(0));
    WinLevel();
}

TEST_F(RingBoardTest, TheSecondLevelMarksWhereTheSelectedRingsMayGo) {
    LaunchAt(1, Towers{{2, 3}, {3, 2}, {}, {3}, {2, 2, 2, 3}});
    EXPECT_THAT(Instruction(), HasSubstr("same colour"));
    TapTower(0);
    // A 3 is lifted from tower 0. Tower 1 ends in 2, tower 2 is empty and tower 3 ends in 3. Tower
    // 4 ends in 3 as well but is full, so it gets a cross.
    EXPECT_EQ(Markers(), "-nyyn");
    TapTower(1);
    // The 3 could not land on tower 1, which is now selected with its 2. Only the empty tower can
    // take that.
    EXPECT_EQ(Markers(), "n-ynn");
    TapTower(2);
    EXPECT_EQ(Markers(), "-----");
}

TEST_F(RingBoardTest, TheTenthLevelGivesItsSpareTowerAway) {
    LaunchAt(9);
    Wait(0.6);
    EXPECT_TRUE(IsShown("Spare tower guide"));
    const auto towers = State().towers.size();

    // Selecting asks for the pointer again, half a second later.
    TapTower(0);
    Tap("btnAddTube");
    // Long enough for the pointer asked for by the selection to have come, had taking the tower
    // not called it off.
    Wait(1);
    EXPECT_FALSE(IsShown("btnAddTube") || IsShown("Spare tower guide"));
    RelaunchAfterKill();
    EXPECT_EQ(State().towers.size(), towers + 1);
    EXPECT_FALSE(IsShown("btnAddTube"));
}

TEST_F(RingBoardTest, AFinishedTowerIsCrownedAndFiresUnlessTheMoveIsTakenBack) {
    LaunchAt(kPlainLevel, Towers{{2, 1}, {1, 1, 1}});
    const auto isCrowned = [] { return TheBoard().Towers()[1]->onFinish->Object().IsActive(); };
    const auto fireworks = [] { return Object("Effects").GetTransform().ChildCount(); };
    Move(0, 1);
    EXPECT_TRUE(isCrowned());
    Tap("btn_Undo");
    // The crown comes with the move but the fireworks later. This wait outlasts the 0.6 seconds in
    // which they appear below, so a count of 0 means that the undo stopped them.
    Wait(1);
    EXPECT_FALSE(isCrowned());
    EXPECT_EQ(fireworks(), 0);

    Move(0, 1);
    Wait(0.6);
    EXPECT_EQ(fireworks(), 1);
}

}  // namespace
}  // namespace quoits
