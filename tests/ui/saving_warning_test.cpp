/*
 * Plays the game on a disk that the tests can make fail, and reads the toast to learn what the
 * player is told about saving. The errors logged meanwhile are taken and checked at the end of
 * both tests.
 */
#include "engine/widgets/label.h"
#include "game_support/game_test.h"
#include "ui/popup_message.h"
#include "ui/screen_root.h"

namespace quoits {
namespace {

using testing::HasSubstr;

class SavingWarningTest : public GameTest {
protected:
    /// What the toast says within the next save, or nothing.
    std::string Toast() {
        // Looks before it lets time pass, so a toast that is already up is returned at once.
        for (int frame = 0; frame < 160; ++frame) {
            if (IsShown("Toast")) return ScreenRoot::Instance->popupMessage->Text->text;
            Frames();
        }
        return "";
    }

    void NextLevel() {
        WinLevel();
        Press("btn_NextGame");
    }
};

TEST_F(SavingWarningTest, APlayerIsToldWhenMovesStopBeingSavedAndAtEachLevelWhileThatLasts) {
    LaunchAt(20);
    EXPECT_EQ(Toast(), "");

    TheDisk().Inject(MemoryDisk::Fault::FailFromThen);
    Move(0, 1);
    EXPECT_EQ(Toast(), "Your moves are not being saved: No space left on device");
    Wait(2);
    // The fault still lasts, yet this move brings no second toast: the warning returns with the
    // next level, not with the next move.
    Move(1, 0);
    Wait(3);
    EXPECT_EQ(Toast(), "");
    NextLevel();
    EXPECT_EQ(Toast(), "Your moves are not being saved: No space left on device");

    TheDisk().Mend();
    Wait(3);
    NextLevel();
    EXPECT_EQ(Toast(), "");
    // The moves, and the journal of play.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No space left"), HasSubstr("No space left")));
}

TEST_F(SavingWarningTest, AFileThatCannotBeReadIsToldOnceAChangeToItIsDropped) {
    TheDisk().Put("PlayerData.json", "{}");
    TheDisk().SetUnreadable("PlayerData.json");
    LaunchAt(20);
    // No move is made in this test: launching is enough to bring the warning.
    EXPECT_EQ(Toast(), "Your moves are not being saved: cannot read PlayerData.json: Permission denied");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("cannot read PlayerData.json")));
}

}  // namespace
}  // namespace quoits
