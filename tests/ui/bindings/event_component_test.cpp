/*
 * Places components that wait for a published message and then write one of its fields, a view's
 * property or a stored setting into a label, and checks the text before and after publishing. The
 * message and the view are registered types, since the scenes name them and their fields as
 * strings. The last two tests go the other way, with components that build or choose a message and
 * publish it.
 */
#include "core/messages.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "engine/rx/reactive_property.h"
#include "engine/widgets/label.h"
#include "game_support/kernel_test.h"
#include "ui/bindings/event_publishers.h"
#include "ui/bindings/event_texts.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has one field for each kind of value that matters here. A text can show count, degrees and
// place, but stamp leaves the label at "-" and windy is refused with an error.
struct WeatherReport {
    int count = 0;
    float degrees = 0;
    std::int64_t stamp = 0;
    bool windy = false;
    std::string place;
};
QUOITS_TYPE(WeatherReport, void, count, degrees, stamp, windy, place);

struct WeatherStation : BaseView {
    IntReactiveProperty reports{5};
};
QUOITS_TYPE(WeatherStation, BaseView, reports);

class EventComponentTest : public KernelTest {
protected:
    /// Places a label that reads "-" beside the component, in a scene of its own, and gives its text.
    const std::string& Place(std::string_view component, std::string_view fields, bool active = true) {
        // The running number gives object and scene a name of their own, so texts placed earlier
        // stay beside the new one. The first is "Text1", a name that some tests rely on. A manager
        // placed through here uses up a number too.
        const std::string name = fmt::format("Text{}", ++_placed);
        LoadScene(fmt::format(R"([{{"name": "{}", "active": {}, "components":
                                    {{"Label": {{"text": "-"}}, "WeatherStation": {{}}, "{}": {{ {} }}}}}}])",
                              name, active, component, fields),
                  name);
        // The reference is into the label itself, so a test can keep it and read the text again
        // after each message.
        return Get<Label>(name).text;
    }

    const std::string& PlaceText(std::string_view fields, bool active = true) {
        return Place("TextUpdateOnEventComponent", fmt::format(R"("EventName": "WeatherReport", {})", fields),
                     active);
    }

    static void Report() { BaseView::Publish(WeatherReport{42, 1.5F, 7, true, "Hull"}); }

private:
    int _placed = 0;
};

TEST_F(EventComponentTest, EachKindOfTextFormatsAFieldOfTheMessage) {
    // For count, 42 plus 1 is 43, which D4 pads to "0043". For degrees, 1.5 plus 1 becomes "2.50"
    // and DisplayFormat then wraps it. A string takes only DisplayFormat: the number settings
    // beside place change nothing.
    const std::pair<std::string, std::string> cases[] = {
        {R"("PropertyName": "count", "NumberAdd": 1, "ToStringFormat": "D4")", "0043"},
        {R"("PropertyName": "degrees", "NumberAdd": 1, "ToStringFormat": "F2", "DisplayFormat": "{0} C")",
         "2.50 C"},
        {R"("PropertyName": "place", "NumberAdd": 1, "ToStringFormat": "D4", "DisplayFormat": "in {0}")",
         "in Hull"},
        {R"("PropertyName": "stamp")", "-"},
    };
    for (const auto* kind :
         {"TextUpdateOnEventComponent", "TextUpdateOnScreenChange", "TextBindingOnEventComponent"}) {
        for (const auto& [fields, expected] : cases) {
            const std::string& text = Place(kind, R"("EventName": "WeatherReport", )" + fields);
            // A message of another type must leave the label alone, so this goes out before the
            // one that counts.
            BaseView::Publish(LevelSelectEvent{});
            EXPECT_EQ(text, "-");
            Report();
            EXPECT_EQ(text, expected) << kind;
        }
    }
}

TEST_F(EventComponentTest, AViewsFieldAndAStoredSettingShowAtTheStartAndAtEachMessage) {
    const std::string& ofView = PlaceText(
        R"("UpdateOnStart": true, "UpdateFrom": "ViewProperty", "View": ".:WeatherStation", "PropertyName": "reports")");
    const std::string& stored = PlaceText(R"("UpdateOnStart": true, "UpdateFrom": "StoredSetting",
        "StoredSettingKey": "rain", "StoredSettingType": "Float", "ToStringFormat": "F1")");
    // Both values change after the texts have started, and neither label follows: they keep "5"
    // and "0.0", the latter for a key not yet stored, until the next message makes them read
    // again.
    Get<WeatherStation>("Text1").reports.Set(6);
    StoredSettings::SetFloat("rain", 2.5F);
    EXPECT_EQ(ofView, "5");
    EXPECT_EQ(stored, "0.0");
    Report();
    EXPECT_EQ(ofView, "6");
    EXPECT_EQ(stored, "2.5");
}

// The text's object is loaded inactive, so the first message passes it by. Once the manager is
// placed, the same message arrives although the object is still inactive.
TEST_F(EventComponentTest, AManagerReachesObjectsThatNeverWoke) {
    const std::string& text = PlaceText(R"("PropertyName": "count")", false);
    Report();
    EXPECT_EQ(text, "-");
    Place("OnEventActiveManager", "");
    Report();
    EXPECT_EQ(text, "42");
}

TEST_F(EventComponentTest, AFaultySettingIsLoggedOnceAndNothingIsShown) {
    // The empty row has to come first, because its error contains the name "Text1". The row with
    // "place.Length" shows that a dotted path is not followed into a field.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Event class Name must be set Text1"},
        {R"("EventName": "Gale")", "Gale Not found"},
        {R"("EventName": "WeatherReport")", "Event Property must be set"},
        {R"("EventName": "WeatherReport", "PropertyName": "place.Length")",
         "place.Length property not found in WeatherReport"},
        {R"("EventName": "WeatherReport", "PropertyName": "windy")", "windy is not string or numeric type"},
        {R"("EventName": "WeatherReport", "UpdateFrom": "ViewProperty", "UpdateOnStart": true)",
         "View must be set"},
        {R"("EventName": "WeatherReport", "UpdateFrom": "ViewProperty", "View": ".", "PropertyName": "x")",
         "xViewModel not found in"},
        {R"("EventName": "WeatherReport", "UpdateFrom": "StoredSetting")", "StoredSettingKey must be set"},
    };
    for (const auto& [fields, error] : cases) {
        const std::string& text = Place("TextUpdateOnEventComponent", fields);
        // With a manager the component can be reached by a second way, and still just one error
        // may appear. Faulty texts from earlier rows are also present at each Report and must not
        // log again.
        Place("OnEventActiveManager", "");
        Report();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(text, "-");
    }
}

// The check once read only the labels, so a text shown in a bitmap font was logged as having no output.
TEST_F(EventComponentTest, ATextWithNoOutputThatItWritesToIsLogged) {
    // Which output counts depends on the component: MyCustomText is enough for
    // TextUpdateOnEventComponent but not for TextUpdateOnScreenChange.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"TextUpdateOnEventComponent", R"("WeatherStation": {})", true},
        {"TextUpdateOnEventComponent", R"("MyCustomText": {})", false},
        {"TextUpdateOnScreenChange", R"("MyCustomText": {})", true},
        {"TextUpdateOnScreenChange", R"("Label": {})", false},
    };
    for (const auto& [component, outputs, logged] : cases) {
        LoadScene(fmt::format(R"([{{"name": "Bare", "rect": {{}}, "components": {{ {},
            "{}": {{"EventName": "WeatherReport", "PropertyName": "count"}}}}}}])",
                              outputs, component));
        using Errors = testing::Matcher<std::vector<std::string>>;
        // ElementsAre and IsEmpty give different types, which the conditional operator cannot
        // join, so both are turned into one matcher type first.
        EXPECT_THAT(TakeErrors(), logged ? Errors(ElementsAre(HasSubstr("Neither a Label nor a StyledLabel")))
                                         : Errors(testing::IsEmpty()))
            << component << " " << outputs;
    }
}

TEST_F(EventComponentTest, AButtonPublishesTheMessageThatItsSceneDescribes) {
    // count is given twice, as the integer 1 and the float 9, and 9 is heard: the float list is
    // applied after the integer list. The integer 3 also fits the float field degrees.
    LoadScene(
        R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "Send", "rect": {}, "components": {"Image": {}, "Button": {}, "PublishEventButton": {
            "EventClassName": "WeatherReport", "BooleanProperties": [["windy", true]],
            "IntegerProperties": [["degrees", 3], ["count", 1]], "FloatProperties": [["count", 9]],
            "StringProperties": [["place", "Hull"]]}}}]}])");
    std::vector<std::string> heard;
    BaseView::OnEvent<WeatherReport>().Subscribe([&](const WeatherReport& report) {
        heard.push_back(fmt::format("{} {} {} {}", report.windy, report.degrees, report.count, report.place));
    });
    Tap("Send");
    // One unknown key in each of two lists gives an error for each, so the search goes on after
    // the first. Nothing is published then, and heard keeps its single entry.
    Get<PublishEventButton>("Send").FloatProperties.front().Key = "x";
    Get<PublishEventButton>("Send").StringProperties.front().Key = "y";
    Tap("Send");
    EXPECT_THAT(heard, ElementsAre("true 3 9 Hull"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("x property Not found in WeatherReport", "y property Not found in WeatherReport",
                            "There is something wrong"));
}

TEST_F(EventComponentTest, ABuiltInEventGoesOutOnItsChannelAndCanHideItsObject) {
    Place("BuiltInEvent", R"("Event": "Revival", "Event2": "SoftStopCloud", "Event3": "Retry",
                             "DeactiveAfterPublish": true)");
    std::vector<std::string> heard;
    // Actions and the cloud message travel on separate channels but land in one list, so the final
    // check covers their order as well.
    SubjectController::OnGameActionEvent->Subscribe(
        [&](GameActionEvent action) { heard.push_back(EnumName(action)); });
    BaseView::OnEvent<SpeedUpThenStopCloudingEvent>().Subscribe([&] { heard.emplace_back("cloud"); });
    const auto& event = Get<BuiltInEvent>("Text1");
    event.Publish();
    EXPECT_FALSE(event.Object().IsActive());
    // Publish has already hidden the object, and the other two events must still go out from it.
    event.Publish2();
    event.Publish3();
    EXPECT_THAT(heard, ElementsAre("Revive", "cloud", "Retry"));
}

}  // namespace
}  // namespace quoits
