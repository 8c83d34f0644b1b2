/*
 * Turns level texts into bricks. `ReadLevel` fetches a numbered text, `getLevel` splits it into
 * its two layers, and `create` joins each code with the value in the same cell. The texts hold no
 * score, so the `LevelLoader` functions work out `Star3` after reading. The index of the level
 * passes through the shared `LevelReader::level`, which is there only for the message about an
 * unknown code.
 */
#include "data/level_loader.h"

#include <array>

#include "engine/ports/random.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scene_file.h"
#include "engine/text/format.h"
#include "foundation/grid_extensions.h"

namespace quoits {
namespace {

/// What a code of a level text stands for.
struct BrickKind {
    int code;
    int mask;
    int special = 0;
    // A brick's value is the cell's value times `valueFactor`, plus `valueBonus`. A cell value of
    // 10 becomes 20 under code 2, and 60 under code 9.
    int valueFactor = 1;
    int valueBonus = 0;
};

// Codes 1 to 6 make plain bricks, the ones that count towards `Star3`. The numbers skipped here,
// such as 11 to 17, are unknown codes to `create`.
constexpr auto kBrickKinds = std::to_array<BrickKind>({
    {.code = 1, .mask = 15},
    {.code = 2, .mask = 15, .valueFactor = 2},
    {.code = 3, .mask = 9},
    {.code = 4, .mask = 12},
    {.code = 5, .mask = 6},
    {.code = 6, .mask = 3},
    {.code = 7, .mask = 15, .special = 1},
    {.code = 8, .mask = 15, .special = 2},
    {.code = 9, .mask = 15, .special = 4, .valueBonus = 50},
    {.code = 10, .mask = 15, .special = 3},
    {.code = 18, .mask = 15, .special = 5},
    {.code = 19, .mask = 15, .special = 6},
    {.code = 20, .mask = 15, .special = 7},
    {.code = 21, .mask = 0, .special = Brick::kGap},
    {.code = 22, .mask = 15, .special = 2, .valueBonus = 50},
    {.code = 24, .mask = 0, .special = 8},
});

constexpr int kScorePerBrick = 20;

// Cuts the flat list into rows of nine, so a cell's place in the text alone decides its column and
// row.
Grid<int> ParseLayer(std::string_view text) {
    std::vector<int> cells;
    std::ranges::transform(Split(text, ','), std::back_inserter(cells), ParseInt);
    return MyArrayExtensions::To2DArray(cells, LegacyLevel::kColumns);
}

/// The files are numbered from 1.
LegacyLevel ReadLevel(const Assets& source, std::string_view prefix, int index) {
    *LevelReader::level = index;
    return LevelReader::getLevel(source.Read(fmt::format("{}{}.txt", prefix, index + 1)));
}

}  // namespace

QUOITS_TYPE(LevelReader, Component, TextAsset, SourceFolder)
    .Operation<&LevelReader::Test>("Test")
    .Operation<&LevelReader::Test1>("Test1");

LegacyLevel LevelReader::getLevel(std::string_view text) {
    // Since "-" parts the layers, no number may carry a minus sign: it would make a further part,
    // and the text would be refused.
    const std::vector<std::string_view> layers = Split(text, '-');
    if (layers.size() != 2) throw FormatError("a level has two layers, not {}", layers.size());
    return create(ParseLayer(layers[0]), ParseLayer(layers[1]));
}

// The loops run over the size of `codes`, so `values` must cover at least the same cells.
LegacyLevel LevelReader::create(const Grid<int>& codes, const Grid<int>& values) {
    LegacyLevel made;
    made.Col = codes.Cols();
    made.Row = values.Rows();
    for (int col = 0; col < codes.Cols(); ++col) {
        for (int row = 0; row < codes.Rows(); ++row) {
            const int code = codes(col, row);
            // Zero marks an empty cell.
            if (code <= 0) continue;
            const auto kind = std::ranges::find(kBrickKinds, code, &BrickKind::code);
            if (kind == kBrickKinds.end()) {
                // The number shown counts from 1, like the files. It comes from the last
                // `ReadLevel`, so a direct call of `create` reports whatever index was left there.
                Log::Error("{}not handle {}", *level + 1, code);
                continue;
            }
            // Rows move up by one: the first row of the text becomes row 1, and row 0 stays empty.
            made.Bricks.push_back({.Point = {col, row + 1},
                                   .Mask = kind->mask,
                                   .Value = values(col, row) * kind->valueFactor + kind->valueBonus,
                                   .Special = kind->special});
        }
    }
    return made;
}

// The new levels are gathered apart and moved in at the end, so a file that fails to load leaves
// the group as it was. The group is changed in place, which every holder of the pointer sees.
// `Star3` stays 0 in these levels until `LevelGroup::SetLevel` is called.
void LevelReader::Test() const {
    constexpr int kLevels = 2000;
    if (!*LevelLoader::_LevelGroup) LevelLoader::Load();
    const std::shared_ptr<LevelGroup> group = *LevelLoader::_LevelGroup;
    // Still null after `Load` means that the asset does not exist.
    if (!group) throw Error("there is no settings asset \"LevelGroup\" to fill");

    const FolderAssets source({SourceFolder});
    // `save` is carried over because the whole group is replaced.
    LevelGroup filled{.save = group->save};
    for (int index = 0; index < kLevels; ++index) {
        filled.Levels2.push_back(ReadLevel(source, "mapdata", index));
        filled.ListLevel.emplace_back().Index = index;
    }
    *group = std::move(filled);
}

void LevelLoader::Load() {
    *_LevelGroup = LoadSettings<LevelGroup>("LevelGroup");
    *_ball100LevelGroup = LoadSettings<LevelGroup>("Ball100LevelGroup");
}

// `index` counts from 0, so 4 reads normal/mapdata5.txt. Twelve plain bricks give a `Star3` of
// 240.
LegacyLevel LevelLoader::GetLevel(int index) {
    LegacyLevel level = ReadLevel(Use<Assets>(), "normal/mapdata", index);
    level.Star3 = kScorePerBrick * level.CountPlainBricks();
    return level;
}

Ball100LegacyLevel LevelLoader::Get100BallLevel() {
    constexpr int kLevels = 30;
    // The draw gives 0 to 29, which stands for the files 1 to 30.
    Ball100LegacyLevel level =
        ReadLevel(Use<Assets>(), "normal/100ball/mapdata100ball_", RandomRange(0, kLevels)).ToBall100();
    // Has to follow `ToBall100`, which does not carry the score over.
    level.Star3 = kScorePerBrick * level.CountPlainBricks();
    return level;
}

}  // namespace quoits
