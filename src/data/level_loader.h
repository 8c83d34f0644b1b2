#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/legacy_level.h"
#include "data/level_progress.h"
#include "engine/ports/assets.h"
#include "engine/scene/component.h"

namespace quoits {

/// Reads level texts. One has two layers, parted by "-": the bricks' codes, then their values. A layer is
/// integers parted by commas, nine to a row, the lowest row first.
class LevelReader final : public Component {
public:
    /// The index of the level being read, for messages.
    static inline Static<int> level;

    quoits::TextAsset TextAsset;
    /// Where `Test` finds mapdata1.txt and those after it: a folder on the author's disk.
    std::string SourceFolder;

    /// Raises `FormatError` for a text of another form.
    static LegacyLevel getLevel(std::string_view text);
    /// An unknown code is logged and left out.
    static LegacyLevel create(const Grid<int>& codes, const Grid<int>& values);

    /// Editing aid: replaces the levels of the loaded "LevelGroup" by the first 2,000 of `SourceFolder`.
    void Test() const;
    void Test1() const {}
};

/// The campaign's texts are the assets normal/mapdata1.txt and so on, and normal/100ball/mapdata100ball_1.txt
/// to 30. The game ships none, and asking for one that is missing raises an error.
namespace LevelLoader {

/// Null before `Load`, and when there is no such asset.
inline Static<std::shared_ptr<LevelGroup>> _LevelGroup;
inline Static<std::shared_ptr<LevelGroup>> _ball100LevelGroup;

void Load();
inline void Reload() {
    Load();
}

LegacyLevel GetLevel(int index);
/// One of them, at random.
Ball100LegacyLevel Get100BallLevel();

}  // namespace LevelLoader
}  // namespace quoits
