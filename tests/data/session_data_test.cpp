/*
 * Checks the values computed from the session, wave and player records, and the lookup of
 * properties for bindings. The tests set a source property and read the computed one, which
 * follows by itself except for the power warning, which has to be calculated on request.
 */
#include "data/session_data.h"

#include "data/player_data_controller.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using namespace PlayerDataController;
using testing::ElementsAre;
using SessionDataTest = EngineTest;

TEST_F(SessionDataTest, TheWaveTextFollowsTheModeAndTheWaves) {
    // The reference is taken once, before any change, so the text must be updated in place.
    const StringReactiveProperty& text = ComputedData().CurrentWaveText;
    WaveSessionData().TotalWave.Set(9);
    WaveSessionData().CurrentWave.Set(9);
    EXPECT_EQ(text.Value(), "9/9");
    // Waves count from 0, so 3 is shown as 4. At 9 of 9 the shown number stops at the total.
    WaveSessionData().CurrentWave.Set(3);
    EXPECT_EQ(text.Value(), "4/9");
    SessionData().SetPlayMode(PlayMode::Endless);
    EXPECT_EQ(text.Value(), "4");
    EXPECT_EQ(ComputedData().PlayModeIndex.Value(), 1);
    WaveSessionData().ResetData();
    EXPECT_EQ(text.Value(), "1");
}

TEST_F(SessionDataTest, AStageIsLockedUntilItHasTheStarsOfTheDifficulty) {
    PlayerData().LevelProgress.LevelStarList = {2, 1};
    const PlayerComputedData& computed = ComputedData();
    // Difficulty 2 asks for two stars. Level 0 has 2 and is open, level 1 has 1 and is locked.
    SessionData().Item(SessionDataEnum::CurrentDifficulty).Set(2);
    EXPECT_FALSE(computed.CurrentStageLocked.Value());
    SessionData().CurrentLevel().Set(1);
    EXPECT_TRUE(computed.CurrentStageLocked.Value());

    EXPECT_FALSE(computed.IsLastLevel.Value());
    SessionData().CurrentLevel().Set(8999);
    EXPECT_TRUE(computed.IsLastLevel.Value());
}

TEST_F(SessionDataTest, PowerIsGradedByItsShareOfWhatIsRecommended) {
    PlayerComputedData& computed = ComputedData();
    computed.CurrentRecommendPower.Set(100);
    // The powers sit on the limits: the warning changes at 50 and 100, the colour at 60, 80, 100
    // and just above 100.
    for (const auto& [power, warning, color] :
         {std::tuple{49, 0, 4}, {50, 1, 4}, {60, 1, 3}, {80, 1, 2}, {100, 2, 1}, {101, 2, 0}}) {
        computed.CurrentPower.Set(power);
        computed.CalculatePowerWarning();
        EXPECT_EQ(computed.CurrentPowerWarning.Value(), warning) << power;
        EXPECT_EQ(computed.CurrentPowerColor.Value(), color) << power;
    }
}

TEST_F(SessionDataTest, BindingsFindAPropertyByRecordAndNumber) {
    EXPECT_EQ(GetProperty(BindingFrom::PlayerData, 52).Get(), &PlayerData().CurrentSupport1);
    EXPECT_EQ(GetProperty(BindingFrom::SessionData, 5).Get(),
              &SessionData().Item(SessionDataEnum::CurrentChallenge));
    EXPECT_EQ(GetProperty(BindingFrom::WaveSessionData, 1).Get(), &WaveSessionData().ReviveTime);
    // A computed binding may lead to a property of another record, here the player's own Spin.
    EXPECT_EQ(GetProperty(BindingFrom::ComputedData, 7).Get(), &PlayerData().Spin);

    EXPECT_THROW(GetProperty(BindingFrom::PlayerData, 6), ArgumentOutOfRangeError);
    EXPECT_THROW(GetProperty(BindingFrom::SessionData, 4), MissingKeyError);
    EXPECT_THROW(GetProperty(BindingFrom::ComputedData, 8), ArgumentOutOfRangeError);
    EXPECT_THROW(GetProperty(BindingFrom::Settings, 0), ArgumentOutOfRangeError);
    // This source yields an empty result and two reported errors, where the ones above throw.
    EXPECT_FALSE(GetProperty(BindingFrom::View, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("BindingFrom.View"), "cannot get property"));
}

}  // namespace
}  // namespace quoits
