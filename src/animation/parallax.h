#pragma once

#include <vector>

#include "animation/action_script.h"
#include "engine/base/static.h"
#include "engine/reflect/enum.h"
#include "engine/tween/ease.h"

namespace quoits {

/// When a layer has passed its end line.
BOOST_DEFINE_ENUM_CLASS(ParalaxConditionEnum, GreaterThanY, LowerThanY, GreaterThanX, LowerThanX)

/// A layer of a background that drifts, and jumps back when it passes a line, so that it seems endless.
class ParalaxItem : public Component {
public:
    /// A factor on the velocity of every layer there is.
    static inline Static<float> SpeedUpScale{1};

    /// Local units a second.
    Vec2 Velocity;
    ParalaxConditionEnum ParalaxCondition = ParalaxConditionEnum::GreaterThanY;
    /// Ignores a soft stop.
    bool Loop = false;

    /// Takes the present position as the one to start from.
    void Register();
    /// Both lines are local coordinates on the condition's axis.
    void StartMove(float endPos, float respawnPos);
    /// Stops when it next passes the end line.
    void SoftStop() { _softStop = true; }
    /// Goes back to its start and hides.
    void HardStop();

protected:
    void OnFrame() override;
    bool WantsFrames() const override { return _isOn; }

private:
    bool HasPassedEnd(Vec3 position) const;
    void Respawn(Vec3 position);

    Vec3 _startPos;
    bool _isOn = false;
    bool _softStop = false;
    float _endPos = 0;
    float _respawnPos = 0;
};

/// Starts, speeds up and stops the layers below it.
class ParallaxController : public BaseActionScript {
public:
    /// Found when it registers.
    std::vector<Ref<ParalaxItem>> CloudTransforms;
    float SpeedScaleTo = 3;
    float SpeedScaleToTime = 2;
    /// The speed-up is `InOutQuart`, whatever this says.
    Ease EaseSpeedScale = Ease::InOutQuart;
    float EndPos = 0;
    float RespawnPos = 0;

    void StartAction() override {}
    void Prepare() override {}

    /// From their starts, at their plain speed.
    void StartMoving();
    /// The layers gather speed and, unless they loop, vanish at their end line. It also follows a
    /// `SpeedUpThenStopCloudingEvent`.
    void SpeedUpThenStop();
    void Stop();

protected:
    void Register() override;
};

}  // namespace quoits
