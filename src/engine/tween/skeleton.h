#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "engine/tween/animation_curve.h"

namespace quoits {

/// One part of a skeleton, in its setup pose. It is placed in its parent's space, and tinted by its parent.
struct Bone {
    std::string name;
    /// An earlier bone; empty for one that hangs from the skeleton's origin.
    std::string parent;
    /// Drawn at its own size with its pivot on the bone. Without one the bone only carries others.
    Sprite sprite;
    Vec2 position;
    /// In degrees, counter-clockwise.
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color = kWhite;
};

BOOST_DEFINE_ENUM_CLASS(BoneProperty, X, Y, Rotation, ScaleX, ScaleY, Alpha)

/// One number of one bone over time. The curve's times are seconds, and its values replace the setup pose's.
struct BoneTimeline {
    std::string bone;
    BoneProperty property = BoneProperty::X;
    AnimationCurve curve;
};

struct SkeletonAnimation {
    std::string name;
    std::vector<BoneTimeline> timelines;

    /// Seconds until its last key.
    float Duration() const;
};

/// A figure of bones and the animations it knows. docs/SCENES.md shows one.
struct SkeletonData {
    /// From back to front.
    std::vector<Bone> bones;
    std::vector<SkeletonAnimation> animations;

    /// Refuses a repeated name, and a parent or an animated bone that does not exist.
    void OnLoaded() const;
};

/// An animation as it plays on a track.
struct TrackEntry {
    SkeletonAnimation animation;
    /// Without it the animation holds its last pose.
    bool loop = false;
    /// Seconds since it was set.
    double time = 0;
};

/// A skeleton in motion. Each track plays one animation; where two move the same thing, the higher track
/// wins, and what none moves is in its setup pose.
class SkeletonState {
public:
    /// A bone as it stands now, in the skeleton's space.
    struct PosedBone {
        Sprite sprite;
        Affine toSkeleton;
        Color color;
    };

    explicit SkeletonState(SkeletonData data);

    /// Replaces what plays on `track`. The entry is good until that happens again. An unknown name raises
    /// `MissingKeyError`.
    const TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    /// Null when nothing plays there.
    const TrackEntry* GetCurrent(int track) const;

    void Advance(float seconds);
    /// In the order of the bones.
    const std::vector<PosedBone>& Pose() const { return _pose; }

private:
    void UpdatePose();

    SkeletonData _data;
    std::map<int, TrackEntry> _tracks;
    /// The bones with the tracks applied; a member only so that its memory is kept from frame to frame.
    std::vector<Bone> _animated;
    std::vector<PosedBone> _pose;
};

}  // namespace quoits
