#include "platform/sdl_device.h"

#include <thread>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;

template <class Condition>
bool PollUntil(Device& device, Condition condition) {
    // The condition is tried before the first wait, so a result that is already there costs
    // nothing. After 5000 rounds the last answer stands, which turns a hang into a failed check.
    for (int i = 0; i < 5000 && !condition(); ++i) {
        std::this_thread::sleep_for(1ms);
        device.Poll();
    }
    return condition();
}

TEST(SdlDeviceTest, HandsOnlyLinksToTheOpenerAndAsOneArgument) {
    const TempFolder folder;
    folder.Write("opener", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.out\"\n");
    std::filesystem::permissions(folder.Path() / "opener", std::filesystem::perms::owner_all);
    SdlDevice device(folder.Path() / "opener");

    // Among these are a scheme with nothing after it, a word that a program would take for an
    // option, and links with a leading space or a line break.
    for (const char* refused :
         {"", "http://", "file:///etc/passwd", "--help", " http://a", "http://a\nb", "a.com"})
        EXPECT_FALSE(device.OpenLink(refused)) << refused;

    // Spaces, quotes and command substitutions must arrive unchanged and as one argument, which
    // fails if a shell reads the link on the way. The scheme may be in capitals.
    for (const std::string link : {"HTTPS://a.test/?q=$(id); `id` 'x'", "market://details?id=a"}) {
        EXPECT_TRUE(device.OpenLink(link));
        // The opener runs on its own, so its file may be absent or half written at first.
        EXPECT_TRUE(PollUntil(device, [&] { return folder.Read("opener.out") == "1|" + link; })) << link;
    }
    EXPECT_FALSE(SdlDevice(folder.Path() / "not installed").OpenLink("https://a.test"));
}

TEST(SdlDeviceTest, TellsTheLanguageWithoutItsCountry) {
    // Unset, so that the machine's own list of languages cannot decide the outcome.
    const ScopedVariable noList("LANGUAGE", nullptr);
    for (const auto& [locale, language] :
         {std::pair{"ja_JP.UTF-8", "ja"}, {"C.UTF-8", "en"}, {"POSIX", "en"}}) {
        const ScopedVariable variable("LANG", locale);
        EXPECT_EQ(SdlDevice().Language(), language) << locale;
    }
}

class SdlRumbleTest : public testing::Test {
protected:
    SdlRumbleTest() {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        const SDL_VirtualJoystickDesc controller{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                 .userdata = this,
                                                 .Rumble = [](void* test, Uint16 speed, Uint16) {
                                                     auto& self = *static_cast<SdlRumbleTest*>(test);
                                                     self.rumbling = speed > 0;
                                                     if (self.rumbling) ++self.pulses;
                                                     return 0;
                                                 }};
        SDL_JoystickAttachVirtualEx(&controller);
    }
    ~SdlRumbleTest() override {
        // The device has to go before SDL's joysticks are shut down, which is why it is held in an
        // optional.
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    bool rumbling = false;
    int pulses = 0;
    // Built before the constructor's body runs, so the device meets the controller as one plugged
    // in later.
    std::optional<SdlDevice> device{std::in_place};
};

TEST_F(SdlRumbleTest, RumblesAtOnceAndUntilCancelled) {
    if (SDL_NumJoysticks() > 1) GTEST_SKIP() << "a real controller would be chosen";
    device->Vibrate(10'000);
    EXPECT_TRUE(rumbling);
    device->CancelVibration();
    EXPECT_FALSE(rumbling);

    // One pass holds two rumbles, and the long one above has already counted, so more than five
    // pulses take a repeat from index 1.
    device->Vibrate({.durations = {0, 1, 5, 1, 5}, .repeatFrom = 1});
    EXPECT_TRUE(PollUntil(*device, [&] {
        // SDL notices that a rumble's time is up while it updates the joysticks.
        SDL_JoystickUpdate();
        return pulses > 5;
    }));
}

TEST_F(SdlRumbleTest, ASenselessPatternNeitherHangsNorRumbles) {
    // A pass of this pattern takes no time, so a loop that plays it until it has caught up with
    // the clock would not end.
    device->Vibrate({.durations = {0, 0}, .repeatFrom = 0});
    device->Poll();
    EXPECT_THROW(device->Vibrate(-1), ArgumentError);
    // Index 2 is one past the last of two durations.
    EXPECT_THROW(device->Vibrate({.durations = {0, 10}, .repeatFrom = 2}), IndexError);
    EXPECT_EQ(pulses, 0);
}

}  // namespace
}  // namespace quoits
