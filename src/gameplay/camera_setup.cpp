/*
 * Turns a tower count into slot positions and a camera view. Setup picks the layout for the
 * screen's shape and remembers the count, TestSetup moves the slots and sets the camera, and
 * FitCamera then widens the view where a board area is given. A resize runs the same path with the
 * remembered count, so resizes before the first Setup are ignored.
 */
#include "gameplay/camera_setup.h"

#include <algorithm>
#include <optional>

#include "engine/base/error.h"
#include "engine/ports/display.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "foundation/hierarchy.h"
#include "ui/screen_adapters.h"

namespace quoits {

QUOITS_TYPE(CameraSetupData, void, row0, row1, row2, space, addY, cameraSize, overrideTubePositions);
QUOITS_TYPE(CameraSetup, Component, currentTest, targetCamera, data169, data2310, items, boardArea, towerMin,
            towerMax)
    .Operation<&CameraSetup::SetupKeepPosition>("SetupKeepPosition")
    .Operation<&CameraSetup::SaveCurrent>("SaveCurrent");

namespace {

/// A screen whose width over its height is below this counts as tall.
constexpr float kTallAspect = 0.51F;

}  // namespace

void CameraSetup::OnWake() {
    Own(ScreenResized().Where([this] { return _towerCount > 0; }).Subscribe([this] {
        Setup(_towerCount);
        _rearranged.OnNext({});
    }));
}

std::vector<CameraSetupData>& CameraSetup::Data() {
    return ScreenAspect() < kTallAspect ? data2310 : data169;
}

// The shortest of the three lists sets the limit: 12 and 10 layouts with 11 slots give 10,
// whichever table the screen uses.
int CameraSetup::Capacity() const {
    return std::min({SizeOf(data169), SizeOf(data2310), SizeOf(items)});
}

void CameraSetup::Setup(int nTube, bool /*active*/) {
    currentTest = At(Data(), nTube - 1);
    _towerCount = nTube;
    TestSetup(currentTest);
}

void CameraSetup::TestSetup(const CameraSetupData& input) {
    VarnExtensions::SetActiveAll(items, false);
    targetCamera->orthographicSize = input.cameraSize;

    // Stays unset when a layout has no slots; the camera then keeps its place and the layout's
    // size.
    std::optional<Rect> board;
    for (int i = 0; const Vec3& position : GetPositions(input)) {
        Transform& slot = *At(items, i++);
        slot.SetActive(true);
        slot.SetLocalPosition(position);
        const Rect tower{Vec2(slot.Position()) + towerMin, Vec2(slot.Position()) + towerMax};
        // The first tower is joined with itself, so the bounds start from a real tower and not
        // from the origin.
        board = board.value_or(tower).Union(tower);
    }
    if (boardArea && board) FitCamera(*board);
}

void CameraSetup::FitCamera(const Rect& board) const {
    const Placement place = boardArea->Place();
    const Rect area = (Camera::MainView() * place.toWorld).Bounds(place.rect);
    if (area.IsEmpty()) return;

    const Vec2 screen = ScreenSize();
    const Vec2 needed = board.Size() / area.Size();
    // The largest need wins. A board of 12 by 8 in an area of 600 by 800 pixels needs 0.02 and
    // 0.01 units per pixel; at size 5 on a screen 1000 high the layout gives 0.01, so 0.02 holds
    // and the size becomes 10.
    const float unitsPerPixel = std::max({needed.x, needed.y, 2 * targetCamera->orthographicSize / screen.y});
    targetCamera->orthographicSize = unitsPerPixel * screen.y / 2;

    Transform& eye = targetCamera->GetTransform();
    eye.SetPosition({board.Center() + (screen / 2.0F - area.Center()) * unitsPerPixel, eye.Position().z});
}

std::vector<Vec3> CameraSetup::GetPositions(const CameraSetupData& input) {
    std::vector<Vec3> positions;
    float y = input.addY;
    for (const int count : {input.row0, input.row1, input.row2}) {
        // Three slots spaced by 2 stand at -2, 0 and 2, two at -1 and 1. An empty row adds no slot
        // but still takes up its height.
        const float middle = static_cast<float>(count - 1) / 2;
        for (int i = 0; i < count; ++i)
            positions.emplace_back(input.space.x * (static_cast<float>(i) - middle), y, 0);
        y -= input.space.y;
    }
    return positions;
}

// The remembered tower count is left alone, so a later resize goes back to the layout of the last
// Setup.
void CameraSetup::SetupKeepPosition(int nTube) {
    CameraSetupData layout = At(Data(), nTube - 1);
    layout.space = currentTest.space;
    layout.addY = currentTest.addY;
    layout.cameraSize = currentTest.cameraSize;
    currentTest = layout;
    TestSetup(currentTest);
}

void CameraSetup::SaveCurrent() {
    const int count = currentTest.row0 + currentTest.row1 + currentTest.row2;
    std::vector<CameraSetupData>& table = Data();
    if (SizeOf(table) < count) table.resize(count, currentTest);
    At(table, count - 1) = currentTest;
}

}  // namespace quoits
