#pragma once

#include <optional>
#include <vector>

#include "engine/rx/reactive_property.h"

namespace quoits {

namespace LevelLoader {

/// The length of the campaign.
inline constexpr int TotalLevel = 9000;

}  // namespace LevelLoader

class ILevelProgress {
public:
    virtual ~ILevelProgress() = default;

    virtual bool IsUnlocked(int index) const = 0;
    /// Whether a map of `max` levels points at this one: the next to play, or the last when all are passed.
    virtual bool IsIndicated(int index, int max) const = 0;
    /// 0 for a level that has not been passed.
    virtual int GetStar(int index) const = 0;
    virtual int LastUnlockedLevel() const = 0;
    /// Records a win of the session's stage at the session's difficulty; false when it earns nothing new.
    virtual bool AddStar() = 0;
};

/// The stars that the player has earned in the campaign.
class LevelProgress final : public ILevelProgress {
public:
    static constexpr int kMaxStars = 3;

    /// One entry for each level passed.
    std::vector<int> LevelStarList;

    bool IsUnlocked(int index) const override { return LastUnlockedLevel() >= index; }
    bool IsIndicated(int index, int max) const override;
    bool IsPassed(int index) const { return index < LastUnlockedLevel(); }
    int GetStar(int index) const override;
    int LastUnlockedLevel() const override { return SizeOf(LevelStarList); }
    bool AddStar() override;

    /// Counted on first use; from then on only `AddStar` changes it.
    IntReactiveProperty& TotalStar();

private:
    bool ImproveLevel(int index, int difficulty);
    void PassNextLevel();
    int CountStars() const;

    std::optional<IntReactiveProperty> _totalStar;
};

}  // namespace quoits
