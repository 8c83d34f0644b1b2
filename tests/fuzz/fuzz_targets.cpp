/*
 * Lists every fuzz target in one array, which the lookup by name searches and the replay test runs
 * through.
 */
#include "fuzz/fuzz_targets.h"

#include <algorithm>
#include <array>

#include "engine/base/error.h"

namespace quoits {

// The array is static, so the span and the references taken from it stay valid for the rest of the
// program. A new target has to be added here as well as declared in the header, or neither the
// lookup nor the replay test will find it.
std::span<const FuzzTarget> FuzzTargets() {
    static const std::array targets{kPlayerDataTarget,
                                    kDailyDataTarget,
                                    kWeeklyDataTarget,
                                    kSettingsTarget,
                                    kSavedGameTarget,
                                    kStoredRemoteValuesTarget,
                                    kFetchedRemoteValuesTarget,
                                    kReplaceLevelTarget,
                                    kCrossAppDataTarget,
                                    kNotificationsValueTarget,
                                    kIgnoreListTarget,
                                    kServerDateTarget,
                                    kPromotionIconTarget,
                                    kNotificationFileTarget,
                                    kSceneTarget,
                                    kTemplateTarget,
                                    kRasterCacheTarget};
    return targets;
}

// Compares whole names in the order of the list; the reference returned points into the static
// array, so callers may keep it.
const FuzzTarget& FuzzTargetNamed(std::string_view name) {
    const auto targets = FuzzTargets();
    const auto found = std::ranges::find(targets, name, &FuzzTarget::name);
    if (found == targets.end()) throw Error("there is no fuzz target '{}'", name);
    return *found;
}

}  // namespace quoits
