/*
 * Takes one bar, loaded with its fill, label and phase markers, through changes of health and
 * phase and checks what it shows after each. The steps share that bar, so their order matters: the
 * last one switches it off.
 */
#include "gameplay/health_bar.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using HealthBarTest = EngineTest;

TEST_F(HealthBarTest, ShowsWhatIsLeftOfTheHealthAndOfThePhases) {
    LoadScene(R"([{
        "name": "Bar", "rect": {},
        "components": {"Image": {}, "HealthBar": {
            "ImgProgressNext": ".", "ImgProgress": "Fill", "TxtProgress": "Fill",
            "Colors": ["#000000", "#FF0000", "#00FF00"], "PhaseHps": ["A", "B"], "BgPhaseHps": ["a", "b"]}},
        "children": [{"name": "Fill", "rect": {}, "components": {"Image": {}, "Label": {}}},
                     {"name": "A"}, {"name": "B"}, {"name": "a"}, {"name": "b"}]}])");
    auto& bar = Get<HealthBar>("Bar");
    bar.Set(3, 12);
    EXPECT_EQ(bar.ImgProgress->fillAmount, 0.25F);
    EXPECT_EQ(bar.TxtProgress->text, "3/12");

    bar.SetNoPhase();
    EXPECT_FALSE(Object("A").IsActive() || Object("a").IsActive());
    // Phase 1 of 2 colours the fill with Colors[1] and the image behind it with the entry before,
    // Colors[0]. Of the second pair of markers, the background b is on and B itself is off.
    bar.SetPhase(1, 2);
    EXPECT_EQ(bar.ImgProgress->color, bar.Colors[1]);
    EXPECT_EQ(bar.ImgProgressNext->color, bar.Colors[0]);
    EXPECT_TRUE(Object("A").IsActive() && Object("b").IsActive());
    EXPECT_FALSE(Object("B").IsActive());

    bar.Set(0, 12);
    EXPECT_FALSE(Object("Bar").IsActive());
}

}  // namespace
}  // namespace quoits
