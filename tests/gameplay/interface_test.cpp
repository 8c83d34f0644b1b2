#include "engine/render/drawable.h"
#include "engine/widgets/widgets.h"
#include "game_support/game_test.h"

namespace quoits {
namespace {

/// What the shipped scenes promise of every screen, in the smallest window.
class InterfaceTest : public GameTest {
protected:
    static constexpr Vec2Int kSmallest{360, 640};
    static constexpr float kFinger = 47.9F;

    /// Calls `check` on each screen that a player can reach, once it has settled.
    void Tour(const std::function<void()>& check) {
        const auto visit = [&](std::string_view landmark) {
            SCOPED_TRACE(landmark);
            Wait(3);
            ASSERT_TRUE(IsShown(landmark));
            check();
        };
        AddAsset("services.json", R"({"ads": {"banner": true, "interstitial": true, "rewarded": true}})");
        LaunchAt(17, Towers{{1, 1, 1}, {1}});
        Resize(kSmallest);
        visit("btn_Hint");
        Press("btn_Hint");
        visit("Hint help");

        Press("btn_Pause");
        visit("Pause popup");
        Press("btn_show_popup_Setting");
        visit("Settings popup");
        Press("btn_show_popup_Policy");
        Wait(0.5);  // It is made now, behind the loading screen.
        visit("Policy popup");
        Press("btn_close");
        Press("btn_close");
        Press("btn_DailyGift");
        visit("Reward dialog");
        Press("btn_close");
        Press("btn_Retry");
        visit("btn_ad_continue");
        Press("btn_ad_close");

        Press("btn_ad_MoreTube");
        Wait(3);
        visit("btn_ad_collect");
        Press("btn_ad_collect");

        WinLevel();
        visit("Win popup");
        Press("btn_NextGame");
        visit("Rate us popup");
    }

    static std::vector<Rect> RectsOf(std::string_view name) {
        std::vector<Rect> rects;
        for (const ShownObject& shown : Widgets::Shown()) {
            if (shown.object->Name() == name) rects.push_back(shown.rect);
        }
        return rects;
    }

    static DrawList Drawn() {
        DrawList list;
        Drawing::Collect(list);
        return list;
    }
};

TEST_F(InterfaceTest, EveryButtonIsLargeEnoughForAFinger) {
    Tour([] {
        // A rectangle ends at the edge of the screen, so a button that is cut off fails too.
        for (const ShownObject& shown : Widgets::Shown()) {
            if (!shown.clickable) continue;
            EXPECT_GE(std::min(shown.rect.Width(), shown.rect.Height()), kFinger) << shown.object->Name();
        }
    });
}

TEST_F(InterfaceTest, APopupHidesTheOneBelowIt) {
    Tour([] {
        const std::vector<Rect> cards = RectsOf("Card");
        for (const Rect& card : cards) EXPECT_EQ(card.Intersection(cards.back()), card);
    });
}

TEST_F(InterfaceTest, NothingMovesAtRest) {
    Tour([this] {
        const DrawList before = Drawn();
        Wait(0.3);
        EXPECT_TRUE(Drawn() == before);
    });
}

}  // namespace
}  // namespace quoits
