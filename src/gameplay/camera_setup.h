#pragma once

#include <vector>

#include "engine/rx/subject.h"
#include "engine/scene/transform.h"

namespace quoits {

class Camera;

/// How a number of towers stand: in up to three rows, each centred on x = 0.
struct CameraSetupData {
    /// The slots in each row, from the top.
    int row0 = 0;
    int row1 = 0;
    int row2 = 0;
    /// Between the slots of a row, and between rows.
    Vec2 space;
    /// The height of the top row.
    float addY = 0;
    /// The camera's orthographic size.
    float cameraSize = 0;
    /// Carried along; it moves no slot.
    std::vector<Vec3> overrideTubePositions;
};

/// Places the slots that towers stand on, and points the camera at them. It does so again after a resize.
class CameraSetup final : public Component {
public:
    /// The layout that was applied last.
    CameraSetupData currentTest;
    Ref<Camera> targetCamera;
    /// The layouts for ordinary screens and for tall ones. Entry k is for k + 1 towers.
    std::vector<CameraSetupData> data169;
    std::vector<CameraSetupData> data2310;
    /// The slots, row by row from the top left.
    std::vector<Ref<Transform>> items;
    /// Optional: the part of the interface that is kept free for the board. The camera then centres the
    /// board in it, and draws back from a layout's `cameraSize` as far as the board needs to fit.
    Ref<RectTransform> boardArea;
    /// The corners of the room that a tower and its lifted ring take, from its slot.
    Vec2 towerMin;
    Vec2 towerMax;

    /// The layouts for the screen as it is now.
    std::vector<CameraSetupData>& Data();
    /// The most towers that it can lay out on every screen.
    int Capacity() const;

    void Setup(int nTube, bool active = true);
    void TestSetup(const CameraSetupData& input);
    static std::vector<Vec3> GetPositions(const CameraSetupData& input);
    /// Fires when a resize has moved the slots: what stands on them must follow.
    Observable<Unit> OnRearranged() const { return _rearranged; }

    // Editing aids.
    /// Takes the rows for `nTube` towers, and keeps the spacing, height and camera size.
    void SetupKeepPosition(int nTube);
    /// Enters `currentTest` in the table for this screen.
    void SaveCurrent();

private:
    void OnWake() override;
    void FitCamera(const Rect& board) const;

    /// 0 before the first `Setup`.
    int _towerCount = 0;
    Subject<Unit> _rearranged;
};

}  // namespace quoits
