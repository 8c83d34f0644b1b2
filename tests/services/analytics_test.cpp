/*
 * Checks what the game's events leave in the journal on disk, which EventsOn reads back in the
 * order of writing. The tests start the kernel on different terms, such as a second run or a
 * failed dependency check, and compare which events got through.
 */
#include "game_support/kernel_test.h"
#include "game_support/service_support.h"
#include "platform/services/event_journal.h"
#include "services/analytics_controller.h"

namespace quoits {
namespace {

using testing::ElementsAre;

using AnalyticsTest = EngineTest;

TEST_F(AnalyticsTest, TheGateDropsEventsUntilTheServiceHasStarted) {
    AnalyticsController::LogEvent("too_early");
    // This overload does not wait for the gate, so its event heads the journal, while the one
    // before it is lost.
    AnalyticsController::LogEvent("direct", "ratio", 0.5);
    StartKernel(*this);
    Frames(3);
    AnalyticsController::EventSpendVirtualCurrency("Gem_0", 30, "gold");
    AnalyticsController::EventLevelUp("campaign_normal", 4);
    ServiceManager::AttributionLogEventLevel(2);

    EXPECT_THAT(
        EventsOn(TheDisk()),
        ElementsAre(
            R"(analytics direct {"ratio":0.5})", "social activate_app", "analytics my_first_open",
            "attribution LaunchApp", "analytics app_loading",
            R"(analytics spend_virtual_currency {"item_name":"Gem_0","value":30,"virtual_currency_name":"gold"})",
            R"(analytics level_up {"character":"campaign_normal","level":4})",
            R"(attribution level_2 {"level_value":"2"})"));
}

TEST_F(AnalyticsTest, TheFirstOpeningIsToldOnce) {
    for (int run = 0; run < 2; ++run) {
        StartKernel(*this);
        Frames(3);
        // The disk outlives the restart, so the second run can tell that it is not the first, and
        // the journal holds the events of both.
        Restart();
    }
    EXPECT_THAT(EventsOn(TheDisk()), testing::Contains("analytics my_first_open").Times(1));
    EXPECT_THAT(EventsOn(TheDisk()), testing::Contains("analytics app_loading").Times(2));
}

TEST_F(AnalyticsTest, AMissingDependencyLeavesTheGateShutAndTheDefaultsInForce) {
    struct UnavailableAnalytics final : JournalAnalytics {
        void CheckDependencies(std::function<void(DependencyStatus)> onDone) override {
            onDone(DependencyStatus::UnavailableMissing);
        }
    };
    ThePorts().Provide<Analytics, UnavailableAnalytics>();
    StartKernel(*this);
    Frames(3);
    AnalyticsController::LogEvent("dropped");

    EXPECT_THAT(TakeErrors(),
                ElementsAre("Could not resolve all event journal dependencies: UnavailableMissing"));
    EXPECT_THAT(EventsOn(TheDisk()), ElementsAre("social activate_app"));
    EXPECT_EQ(*RemoteConfigController::FetchStatus, ConfigFetchStatus::NotStarted);
    // Nothing was fetched, so the 21 can only be the default.
    EXPECT_EQ(AnalyticsController::GetLongValue(RemoteConfigKey::interstitial_time_gap), 21);
}

TEST_F(AnalyticsTest, TheJournalIsBoundedAndTakesAnyText) {
    // The byte 0xFF cannot occur in UTF-8; it must come back as U+FFFD, while the line break
    // survives as it is. Each name has 1,011 bytes, so 600 of them come to 606,600.
    const std::string name = "line\nbreak\xFF" + std::string(1000, 'x');
    for (int i = 0; i < 600; ++i) AnalyticsController::LogEventName(name);
    EXPECT_LE(TheDisk().Content("events.jsonl").size(), kMaxEventJournalBytes);
    EXPECT_THAT(EventsOn(TheDisk()).back(), testing::StartsWith("analytics line\nbreak\uFFFDx"));
}

}  // namespace
}  // namespace quoits
