#pragma once

#include <span>
#include <string_view>

#include "fuzz/fuzzed_game.h"

namespace quoits {

/// One input that comes from outside the shipped assets, and the loader of the game that reads it. Its seed
/// corpus, dictionary and kept findings are under tests/fuzz/, by its name.
struct FuzzTarget {
    std::string_view name;
    /// Readies the game once, before the first input.
    void (*prepare)(FuzzedGame& game);
    /// Hands one input to the loader and then uses what it loaded as the game does. Raises `BrokenCheck`
    /// where something that the game relies on does not hold; any other error that gets out is a fault as
    /// well.
    void (*feed)(FuzzedGame& game, std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();
/// Raises an error for a name that is not one.
const FuzzTarget& FuzzTargetNamed(std::string_view name);

// By where they come from.
extern const FuzzTarget kPlayerDataTarget, kDailyDataTarget, kWeeklyDataTarget, kSettingsTarget,
    kSavedGameTarget;
extern const FuzzTarget kStoredRemoteValuesTarget, kFetchedRemoteValuesTarget, kReplaceLevelTarget,
    kCrossAppDataTarget, kNotificationsValueTarget, kIgnoreListTarget;
extern const FuzzTarget kServerDateTarget, kPromotionIconTarget, kNotificationFileTarget, kSceneTarget,
    kTemplateTarget, kRasterCacheTarget;

}  // namespace quoits
