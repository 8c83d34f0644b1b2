/*
 * Plays animations on a skeleton and works out where its bones stand. Setting an animation or
 * advancing time ends in UpdatePose, which copies the setup bones, lets each track overwrite
 * properties, and then combines each bone with its parent. This relies on what
 * SkeletonData::OnLoaded checks: unique names, parents before their children, and timelines that
 * name existing bones.
 */
#include "engine/tween/skeleton.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/base/error.h"
#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(Bone, void, name, parent, sprite, position, rotation, scale, color);
QUOITS_TYPE(BoneTimeline, void, bone, property, curve);
QUOITS_TYPE(SkeletonAnimation, void, name, timelines);
QUOITS_TYPE(SkeletonData, void, bones, animations);

namespace {

/// The size of the list when nothing in it has that name.
template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    return static_cast<int>(std::ranges::find(list, name, &T::name) - list.begin());
}

template <class T>
void RefuseRepeatedNames(const std::vector<T>& list) {
    // The views point into the items' own names, so the set must not outlive the list.
    std::set<std::string_view> names;
    for (const T& item : list) {
        if (!names.insert(item.name).second) throw FormatError("the name '{}' is used twice", item.name);
    }
}

float& PropertyOf(Bone& bone, BoneProperty property) {
    switch (property) {
        case BoneProperty::X: return bone.position.x;
        case BoneProperty::Y: return bone.position.y;
        case BoneProperty::Rotation: return bone.rotation;
        case BoneProperty::ScaleX: return bone.scale.x;
        case BoneProperty::ScaleY: return bone.scale.y;
        case BoneProperty::Alpha: return bone.color.a;
    }
    throw ArgumentOutOfRangeError("property");
}

void Apply(const TrackEntry& entry, std::vector<Bone>& bones) {
    const float duration = entry.animation.Duration();
    // The remainder is taken in double, before narrowing, so a long-running loop stays precise:
    // 2.5 seconds into a loop of 1 gives 0.5. A duration of 0 is left out because its remainder
    // would be NaN. Without a loop, time runs on past the last key, where curves are level.
    const auto time =
        static_cast<float>(entry.loop && duration > 0 ? std::fmod(entry.time, duration) : entry.time);
    for (const BoneTimeline& timeline : entry.animation.timelines) {
        PropertyOf(At(bones, IndexOf(bones, timeline.bone)), timeline.property) =
            timeline.curve.Evaluate(time);
    }
}

}  // namespace

float SkeletonAnimation::Duration() const {
    float duration = 0;
    // The longest timeline sets the length of the loop; shorter ones hold their last value until
    // it restarts.
    for (const BoneTimeline& timeline : timelines) duration = std::max(duration, timeline.curve.Duration());
    return duration;
}

void SkeletonData::OnLoaded() const {
    RefuseRepeatedNames(bones);
    RefuseRepeatedNames(animations);
    for (const Bone& bone : bones) {
        // A missing parent has the size of the list as its index, so one comparison refuses
        // unknown parents, later ones and the bone itself. Names must be unique by now, as IndexOf
        // finds the first match.
        if (!bone.parent.empty() && IndexOf(bones, bone.parent) >= IndexOf(bones, bone.name)) {
            throw FormatError("the parent '{}' of '{}' is no earlier bone", bone.parent, bone.name);
        }
    }
    for (const SkeletonAnimation& animation : animations) {
        for (const BoneTimeline& timeline : animation.timelines) {
            if (!HasIndex(bones, IndexOf(bones, timeline.bone))) {
                throw FormatError("'{}' moves '{}', which is no bone", animation.name, timeline.bone);
            }
        }
    }
}

SkeletonState::SkeletonState(SkeletonData data) : _data(std::move(data)) {
    UpdatePose();
}

const TrackEntry& SkeletonState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) throw ArgumentOutOfRangeError("track");
    const int index = IndexOf(_data.animations, name);
    if (!HasIndex(_data.animations, index)) throw MissingKeyError("the skeleton has no animation '{}'", name);
    // Starts at time 0, even if the same animation was already playing. Map entries stay in place,
    // so setting other tracks does not disturb the returned reference.
    const TrackEntry& entry = _tracks[track] = {At(_data.animations, index), loop};
    UpdatePose();
    return entry;
}

const TrackEntry* SkeletonState::GetCurrent(int track) const {
    const auto found = _tracks.find(track);
    return found != _tracks.end() ? &found->second : nullptr;
}

void SkeletonState::Advance(float seconds) {
    for (auto& [track, entry] : _tracks) entry.time += seconds;
    UpdatePose();
}

void SkeletonState::UpdatePose() {
    // Starting again from the setup pose lets go of whatever a replaced animation had moved.
    _animated = _data.bones;
    // The map runs from the lowest track to the highest, so the higher one writes last and wins.
    for (const auto& [track, entry] : _tracks) Apply(entry, _animated);

    _pose.clear();
    for (const Bone& bone : _animated) {
        // _pose has the same order as _animated, and an earlier parent is already in it, complete
        // with its own ancestors.
        const PosedBone parent =
            bone.parent.empty() ? PosedBone() : At(_pose, IndexOf(_animated, bone.parent));
        const Affine local = Affine::From(bone.position, RotationZ(bone.rotation), bone.scale);
        // The parent's transform stands on the left: a point goes from the bone's space to the
        // parent's, then to the skeleton's.
        _pose.push_back({bone.sprite, parent.toSkeleton * local, parent.color * bone.color});
    }
}

}  // namespace quoits
