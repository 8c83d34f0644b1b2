/*
 * Taps buttons in the running shell and checks what follows: published actions, changes to the
 * record, opened links, and objects shown or hidden. Most tests lay their own button "It" over the
 * shell with Place, while a few use buttons that the shell already has. The fixture listens for
 * game actions from its construction on and gathers them until a test takes them.
 */
#include "ui/buttons.h"

#include "data/player_data_controller.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game_support/service_support.h"
#include "game_support/shell_test.h"
#include "services/ads_manager.h"
#include "support/http_server.h"
#include "ui/tap_counters.h"
#include "ui/toggle_controls.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonsTest : public ShellTest {
protected:
    ButtonsTest() {
        SubjectController::OnGameActionEvent->Subscribe(
            [this](GameActionEvent action) { _actions.push_back(action); });
    }

    /// Lays a button named "It" over the shell in place of the last, with more components and with
    /// neighbours.
    void Place(std::string_view components, std::string_view neighbours = {}) {
        // The old sheet goes at once, so that "It" and "Sheet" each name a single object when the
        // new one is looked up.
        if (_canvas) _canvas->DestroyImmediately();
        // Sorting order 1 puts the sheet above the shell, so taps reach its button first. The
        // neighbours are pasted straight after the button's closing brace, so that text has to
        // begin with a comma.
        LoadScene(fmt::format(R"([{{
            "name": "Sheet", "rect": {{}}, "components": {{ "Canvas": {{ "sortingOrder": 1 }}, "GraphicRaycaster": {{}} }},
            "children": [{{ "name": "It", "template": "templates/shell/button", "components": {{ {} }} }}{}] }}])",
                              components, neighbours),
                  fmt::format("Sheet{}", ++_sheets));
        _canvas = &Object("Sheet");
        Frames();
    }

    // Empties the list as it hands it over, so each check sees just the actions since the last
    // one.
    std::vector<GameActionEvent> TakeActions() { return std::exchange(_actions, {}); }

private:
    std::vector<GameActionEvent> _actions;
    Ref<SceneObject> _canvas;
    int _sheets = 0;
};

TEST_F(ButtonsTest, ABuiltInButtonClicksAndPublishesTheActionOfItsName) {
    for (const BuiltInFunction function : EnumValues<BuiltInFunction>()) {
        Place(fmt::format(R"("BuiltInButton": {{ "Enum": "{}" }})", EnumName(function)));
        Tap("It");
        const std::vector<GameActionEvent> actions = TakeActions();
        ASSERT_EQ(actions.size(), 1U);
        // The two enums are separate types, so they are compared by name. A new BuiltInFunction
        // therefore needs a GameActionEvent of the same name to pass, and raises the number of
        // click sounds expected below.
        EXPECT_EQ(EnumName(actions.front()), EnumName(function));
    }
    EXPECT_EQ(TimesHeard("audio/button_click.wav"), 6);

    std::vector<std::string> clicks = EventsOn(TheDisk());
    // Other analytics events are dropped first. What remains shows that not every one of the six
    // buttons reports its click.
    std::erase_if(clicks, [](const std::string& event) { return !event.ends_with("_clicked"); });
    EXPECT_THAT(clicks, ElementsAre("analytics Retry_clicked", "analytics Undo_clicked",
                                    "analytics NextGame_clicked", "analytics Hint_clicked"));
}

TEST_F(ButtonsTest, AGameActionButtonChangesTheRecordBeforeItPublishes) {
    int levelSeen = 0;
    // Reads the level at the moment the action goes out. Checking it after the tap would pass even
    // if the script ran too late.
    SubjectController::OnGameActionEvent->Subscribe(
        [&] { levelSeen = PlayerDataController::PlayerData().CurrentLevel.Value(); });
    Place(R"("GameActionButton": { "Enum": "ForceWin", "beforeScripts": ["."] },
             "PlayerDataIndexChangeScript": { "Data": { "propertyName": "CurrentLevel", "changeValue": 8 } })");
    Tap("It");
    EXPECT_THAT(TakeActions(), ElementsAre(GameActionEvent::ForceWin));
    EXPECT_EQ(levelSeen, 8);
    EXPECT_THAT(TheAudio().effects, IsEmpty());
}

TEST_F(ButtonsTest, AToggleButtonInAPopupFlipsTheRecordAndItsLook) {
    Tap("Open settings");
    // Gives the popup time to open before its button is tapped.
    Wait(0.5);
    // Starts with false because music is on at first. The second tap brings it back, so both
    // directions are covered.
    for (const bool isOn : {false, true}) {
        Tap("Music");
        EXPECT_EQ(PlayerDataController::PlayerData().IsMusicEnable.BoolValue(), isOn);
        EXPECT_EQ(IsOn("Music on"), isOn);
    }
}

TEST_F(ButtonsTest, ButtonsNameTheirObjectsAfterWhatTheyDo) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("BuiltInButton": { "Enum": "Undo" })", "btn_Undo"},
        {R"("GameActionButton": { "Enum": "Quit" })", "btn_Quit"},
        {R"("ShowPopupButton": { "popupEnum": "Policy" })", "btn_show_popup_Policy"},
        {R"("OpenRemoteSettingURL": { "url": "MoreGame" })", "btn_open_url_MoreGame"},
        {R"("ToggleBindingSource": { "bindingFrom": "PlayerData", "value": "IsSoundEnable" }, "RxToggleButton": {})",
         "btn_toggle_IsSoundEnable"},
    };
    for (const auto& [components, name] : cases) {
        Place(components);
        // Looked up by the base type, which suits all the kinds of button in the table. Rename
        // then takes the name "It" away, so the checks go on through this reference.
        const BaseButton& button = Get<BaseButton>("It");
        button.Rename();
        EXPECT_EQ(button.ObjectName(), name);
    }
}

TEST_F(ButtonsTest, TheRatingButtonOpensTheStoreAndResumesTheGame) {
    Place(R"("OpenRemoteSettingURL": { "url": "RateUs" })");
    Tap("It");
    EXPECT_THAT(TheDevice().openedLinks, ElementsAre("market://details?id=games.quoits"));
    // Leaving for the store raises the same flag that a shown ad does.
    EXPECT_TRUE(*AdsManager::AdsShowed);
    EXPECT_THAT(TakeActions(), ElementsAre(GameActionEvent::Resume));
}

TEST_F(ButtonsTest, ALinkThatDoesNotOpenIsNotTakenForAnAd) {
    Place(R"("OpenRemoteSettingURL": { "url": "MoreGame" })");
    Tap("It");
    EXPECT_THAT(TheDevice().openedLinks, IsEmpty());
    EXPECT_FALSE(*AdsManager::AdsShowed);
    EXPECT_THAT(TakeActions(), IsEmpty());

    // Unlike a button with no address, which does nothing at all, one whose link fails to open
    // still publishes Resume. In neither case may the ad flag stay raised.
    TheDevice().opensLinks = false;
    Place(R"("OpenRemoteSettingURL": { "url": "RateUs" })");
    Tap("It");
    EXPECT_FALSE(*AdsManager::AdsShowed);
    EXPECT_THAT(TakeActions(), ElementsAre(GameActionEvent::Resume));
}

TEST_F(ButtonsTest, ALinkButtonShowsBeforeItsAddressArrivesAndThenOpensIt) {
    HttpServer server;
    server.Serve("/config", R"({ "policy_url": "https://example.org/policy" })", 200);
    // The asset has to be there before the restart, so that the services start with the address of
    // the local server. The button is placed before the kernel runs, and so before an answer can
    // have come.
    AddAsset("services.json", ServicesFetchingFrom(server.Address("/config")));
    EngineTest::Restart();
    Place(R"("OpenRemoteSettingURL": { "url": "Policy" })");
    StartKernel(*this);
    EXPECT_TRUE(IsOn("It"));

    Frames();
    WaitForAnswers();
    Wait(1);
    Tap("It");
    EXPECT_THAT(TheDevice().openedLinks, ElementsAre("https://example.org/policy"));
}

TEST_F(ButtonsTest, AScreenButtonWaitsUntilItsAdIsOver) {
    auto& button = Get<ChangeScreenButton>("To menu");
    button.ShowInterstitial = button.InstantChange = true;
    *AdsManager::AdsShowed = true;
    // The flag is already up, so the tap is taken but the screen stays, even after a whole second.
    // Once the flag is cleared, the change needs no second tap.
    Tap("To menu");
    Wait(1);
    EXPECT_TRUE(IsOn("Play"));
    *AdsManager::AdsShowed = false;
    Frames(3);
    EXPECT_EQ(Get<MenuScreen>("Menu").count, 1);
}

TEST_F(ButtonsTest, ToggleItemsFollowAToggleFromTheStart) {
    // Null takes the template's Button away, so that the Toggle gets the taps. "Tick" is loaded
    // active, so its being off before the first tap shows that the toggle's state was applied at
    // the start.
    Place(R"("Button": null, "Toggle": {}, "UI_Toggle": { "ActiveToggles": [{ "Target": "Tick" }] })",
          R"(, { "name": "Tick" })");
    EXPECT_FALSE(IsOn("Tick"));
    Tap("It");
    EXPECT_TRUE(IsOn("Tick"));
}

TEST_F(ButtonsTest, AButtonScriptDrivesItsButtonAndItsLooks) {
    // "Lock" is loaded inactive and "Dot" active, the opposite of what is expected at the end, so
    // neither check can pass without a change.
    Place(
        R"("RxButtonScript": { "TxtValueText": "Value", "Indicates": ["Dot"],
                                 "ActiveToggles": [{ "Target": "Lock", "Reverse": true }] })",
        R"(, { "name": "Lock", "active": false }, { "name": "Dot", "components": { "ToggleBindingSetActive": {} } },
             { "name": "Value", "rect": {}, "components": { "StyledLabel": {}, "IndexBindingTextChange": {} } })");
    const auto& script = Get<RxButtonScript>("It");
    script.SetValue(12);
    script.SetIndicate(false);
    script.SetInteractable(false);
    EXPECT_EQ(Get<StyledLabel>("Value").text, "12");
    EXPECT_TRUE(IsOn("Lock") && !IsOn("Dot"));
    EXPECT_FALSE(script.Button().IsInteractable());
}

TEST_F(ButtonsTest, AHiddenSwitchLetsItsCountOfTapsPass) {
    Place(R"("ClickToEnable": { "count": 2, "target": "Secret" })",
          R"(, { "name": "Secret", "active": false })");
    // With a count of 2, two taps pass without effect and the third shows the target. The fourth
    // leaves it on, so this is not a toggle.
    for (const bool isOn : {false, false, true, true}) {
        Tap("It");
        EXPECT_EQ(IsOn("Secret"), isOn);
    }
}

TEST_F(ButtonsTest, QuickTapsRevealASecretForTenSecondsAndCountOnceEach) {
    Place("", R"(, { "name": "Secret" }, { "name": "Hide", "template": "templates/shell/button" },
        { "name": "Taps", "components": {
            "ClickToShow": { "count": 2, "target": ["Secret"], "btn": "It", "btnHide": "Hide" } } })");
    // Switching the component off and on must not leave it listening twice. If it did, two taps
    // would count as four and show the secret one tap early.
    Object("Taps").SetActive(false);
    Object("Taps").SetActive(true);
    // Runs twice below, and needs three taps each time, so hiding the secret also starts the count
    // again.
    const auto reveal = [this] {
        for (const bool isOn : {false, false, true}) {
            Tap("It");
            EXPECT_EQ(IsOn("Secret"), isOn);
        }
    };

    reveal();
    Tap("Hide");
    // The hiding button disappears together with the secret.
    EXPECT_FALSE(IsOn("Secret") || IsOn("Hide"));

    reveal();
    Wait(10);
    // Still visible after ten seconds, and gone within one more.
    EXPECT_TRUE(IsOn("Secret"));
    Wait(1);
    EXPECT_FALSE(IsOn("Secret"));
}

}  // namespace
}  // namespace quoits
