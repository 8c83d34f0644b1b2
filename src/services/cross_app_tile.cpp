/*
 * Loops a sprite-sheet film on a tile and follows each round with an animated download offer.
 * Enabling the tile clears the offer and can start the endless routine, which alternates
 * `PlayFilm` and `ShowOffer` until the tile is disabled. Both work on the texture and `totalFrame`
 * that `SetIcon` puts in place, with the last frame kept for the icon.
 */
#include "services/cross_app_tile.h"

#include "engine/ports/random.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "services/ads_manager.h"
#include "services/analytics_controller.h"

namespace quoits {
namespace {

constexpr double kFramesInRow = 10;
/// What a tile that is held at frame 0 is taken to have.
constexpr int kFramesWhileHeld = 70;
constexpr Color kDimmed{0.3F, 0.3F, 0.3F, 1};
constexpr Vec2 kArrowStart{0, -400};

}  // namespace

QUOITS_TYPE(LocalCrossAppData, void, sku, url, appName);
QUOITS_TYPE(LocalCrossAppItemView, Component, appData, texture2D, btnOpenLink, imgDisplay, imgIcon,
            downloadIcon, column, totalFrame, startOnEnable, test, time, frame)
    .Operation<&LocalCrossAppItemView::Test>("Test")
    .Operation<&LocalCrossAppItemView::Test2>("Test2");

void LocalCrossAppItemView::OnEnable() {
    HideOffer();
    if (startOnEnable) OwnUntilDisabled(StartRoutine(StartSpriteSheet()));
}

void LocalCrossAppItemView::OnFirstFrame() {
    Own(btnOpenLink->OnClick().Subscribe([this] { OpenLink(); }));
}

void LocalCrossAppItemView::OnFrame() {
    if (test && frame >= 0) OnFrame(frame);
}

void LocalCrossAppItemView::OpenLink() const {
    AdsManager::OpenLink(appData.url);
    AnalyticsController::LogEvent("click_cross_app_ads",
                                  AnalyticsController::Parameter("app_name", appData.appName));
}

int LocalCrossAppItemView::Row() const {
    // The divisor is a double so that a part-filled row counts: 45 frames give 4.5, rounded up to
    // 5 rows.
    return CeilToInt(totalFrame / kFramesInRow);
}

Rect LocalCrossAppItemView::GetFrame(int i) const {
    if (column < 1 || Row() < 1)
        throw ArgumentError("a sheet of {} frames in {} columns", totalFrame, column);
    const Vec2 cells(column, Row());
    // Frames count from the top but texture coordinates from the bottom, so the row is flipped:
    // with 50 frames in 10 columns, frame 12 is cell (2, 3), spanning 0.2 to 0.3 across and 0.6 to
    // 0.8 up. The maximum keeps a frame past the last row in the bottom one.
    const Vec2 cell(i % column, std::max(Row() - 1 - i / column, 0));
    return {cell / cells, (cell + 1.0F) / cells};
}

void LocalCrossAppItemView::OnFrame(int i) const {
    imgDisplay->uvRect = GetFrame(i);
}

void LocalCrossAppItemView::SetTexture(Texture texture, int nFrame) {
    texture2D = std::move(texture);
    SetIcon(nFrame);
}

void LocalCrossAppItemView::SetIcon(int nFrame) {
    totalFrame = frame == 0 ? kFramesWhileHeld : nFrame;
    Object().SetName(EnumName(appData.sku));
    imgDisplay->texture = imgIcon->texture = texture2D;
    imgIcon->uvRect = GetFrame(totalFrame - 1);
}

void LocalCrossAppItemView::Test2() {
    constexpr const char* kDigits = "0123456789";
    std::string name = texture2D.Name();
    // Keeps the first run of digits: "sheet_48_v2" gives 48.
    name.erase(0, name.find_first_of(kDigits));
    SetIcon(ParseInt(name.substr(0, name.find_first_not_of(kDigits))));
}

Routine LocalCrossAppItemView::StartSpriteSheet() {
    if (totalFrame < kFewestFrames) throw ArgumentOutOfRangeError("totalFrame");
    for (int firstFrame = RandomRange(0, totalFrame - 2);; firstFrame = 0) {
        HideOffer();
        Routine film = PlayFilm(firstFrame);
        co_await film;
        Routine offer = ShowOffer();
        co_await offer;
    }
}

Routine LocalCrossAppItemView::PlayFilm(int firstFrame) {
    // The film ends one frame before the icon, at index 48 of 50 frames. `StartSpriteSheet`
    // refuses fewer than 3 frames, so the division below never meets zero.
    const double lastFrame = totalFrame - 2;
    OnFrame(firstFrame);
    for (double t = time * static_cast<float>(firstFrame) / lastFrame; t < time;) {
        t += Time::Delta();
        // The last step can carry `t` past `time`; the minimum then holds the last film frame
        // instead of running into the icon.
        OnFrame(TruncateToInt(std::min(t / time, 1.0) * lastFrame));
        co_await NextFrame{};
    }
}

Routine LocalCrossAppItemView::ShowOffer() {
    const Observable<Unit> dimming = Tweens::Tint(*imgDisplay, kDimmed, 0.5F).Completion();
    co_await dimming;
    co_await Seconds{0.5};

    imgIcon->SetActive(true);
    imgIcon->GetTransform().localScale = Vec3(0);
    const Observable<Unit> popping = Tweens::Scale(imgIcon->GetTransform(), Vec3(1), 0.3F).Completion();
    co_await popping;

    downloadIcon->SetActive(true);
    downloadIcon->localScale = Vec3(1);
    downloadIcon->SetAnchoredPosition(kArrowStart);
    Tweens::AnchoredMove(*downloadIcon, {}, 0.5F);
    Tweens::Scale(*downloadIcon, Vec3(1.1F), 0.25F)
        .SetLoops(Tween::kEndless, LoopType::ThereAndBack)
        .SetEase(Ease::InOutBack);
    co_await Seconds{3};
}

void LocalCrossAppItemView::HideOffer() const {
    // The arrow's pulse repeats without end and a running tint would recolour the picture, so both
    // stop before the state is reset.
    Tweens::Kill(*downloadIcon);
    Tweens::Kill(*imgDisplay);
    downloadIcon->SetActive(false);
    imgIcon->SetActive(false);
    imgDisplay->color = kWhite;
}

}  // namespace quoits
