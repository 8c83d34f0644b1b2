#include "platform/driver.h"

#include <fstream>

#include "engine/base/error.h"
#include "engine/ports/rasteriser.h"
#include "engine/render/drawable.h"
#include "engine/widgets/widgets.h"
#include "platform/display/headless_display.h"

namespace quoits {

Driver::Driver(DateTime now, Vec2Int size)
    : _clock(_ports.Provide<Clock, SimulatedClock>(now)),
      _display(_ports.Provide<Display, HeadlessDisplay>(size)),
      _input(_ports.Provide<Input>()),
      _audio(_ports.Provide<Audio, RecordingAudio>()),
      _device(_ports.Provide<Device, RecordingDevice>()) {}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame already sees the new time.
        _clock.Advance(kFrameSeconds);
        TheEngine().Frame();
    }
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames: 0.5 s is 25 frames, 0.005 s none.
    Frames(RoundToInt(seconds / kFrameSeconds));
}

void Driver::PressAt(Vec2 point, PointerButton button) {
    _input.QueuePress(point, button);
    Frames();
}

void Driver::MovePointerTo(Vec2 point) {
    _input.QueueMove(point);
    Frames();
}

void Driver::ReleaseAt(Vec2 point, PointerButton button) {
    _input.QueueRelease(point, button);
    Frames();
}

void Driver::TapAt(Vec2 point, PointerButton button) {
    PressAt(point, button);
    ReleaseAt(point, button);
}

void Driver::Tap(std::string_view name) {
    const std::vector<ShownObject> shown = Widgets::Shown();
    // Searched from the back, so of several objects with one name the last listed is tapped.
    const auto topmost = std::find_if(shown.rbegin(), shown.rend(), [name](const ShownObject& each) {
        return each.object->Name() == name;
    });
    if (topmost == shown.rend()) throw Error("no object '{}' is shown", name);
    TapAt(topmost->rect.Center());
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    PressAt(from);
    // Starts at 1, as the press already stood at `from`, and the last step lands exactly on `to`.
    // Ten frames move by tenths; with press and release the drag takes twelve.
    for (int i = 1; i <= frames; ++i) {
        MovePointerTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    ReleaseAt(to);
}

void Driver::PressKey(std::string key) {
    _input.QueueKey(std::move(key));
    Frames();
}

void Driver::Resize(Vec2Int size) {
    _display.Resize(size);
    Frames();
}

void Driver::Screenshot(const std::filesystem::path& file) const {
    const std::string png = Use<Rasteriser>().EncodePng(Drawing::Capture());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a failed write, as well as a failed opening, while it can still be
    // raised.
    if (!(stream << png).flush()) throw Error("cannot write {}", file.string());
}

}  // namespace quoits
