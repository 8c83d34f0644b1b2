/*
 * Feeds fuzzed input to the loaders of the server's date, a promotion picture, the notification
 * file, scenes, templates and cached drawings. Each feed function puts the input where its loader
 * looks for it, runs the loader and checks what came of it with Check, which raises BrokenCheck.
 * Refusing bad input is a valid outcome; a result that breaks a rule is not. The game lives on
 * from one input to the next, so each function first overwrites or resets what the last input
 * left.
 */
#include <nlohmann/json.hpp>

#include "core/kernel.h"
#include "data/player_data_controller.h"
#include "engine/ports/notifications.h"
#include "engine/ports/storage.h"
#include "engine/reflect/json.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "fuzz/fuzz_targets.h"
#include "platform/display/kept_rasters.h"
#include "platform/services/notification_file.h"
#include "services/cross_app.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

constexpr std::string_view kSheetAddress = "https://example.org/sheet.png";

void PrepareNothing(FuzzedGame&) {}

void FeedServerDate(FuzzedGame&, std::string_view input) {
    constexpr int kNone = -1;
    // The stored date outlasts an input, so it is reset to a value that stands for none. If that
    // is still there afterwards, the input was refused and there is nothing to check.
    PlayerDataController::SetLastLoggedEpochDate(kNone);
    BaseKernel::StoreServerDate({.status = 200, .body = std::string(input)});
    const int stamp = PlayerDataController::LastLoggedEpochDate();
    if (stamp == kNone) return;
    // The stamp is year * 1000 + day of the year: 2024060 splits into 2024 and 60. Division rounds
    // towards zero, so a stamp of -5 gives year 0 and day -5, and the second check catches it.
    const int year = stamp / 1000;
    const int dayOfYear = stamp % 1000;
    Check(year >= 0 && year <= 9999, "the server's year has four digits");
    Check(dayOfYear >= 1 && dayOfYear <= 366, "the server's day is one of its year");
}

void FeedPromotionIcon(FuzzedGame& game, std::string_view input) {
    game.TheNetwork().Serve(std::string(kSheetAddress), {.status = 200, .body = std::string(input)});
    std::optional<Texture> sheet;
    bool failed = false;
    Subscription download = CrossAppAdvertising::GetWWWTexture2D(std::string(kSheetAddress))
                                .Subscribe([&sheet](const Texture& texture) { sheet = texture; },
                                           [&failed](const std::exception_ptr&) { failed = true; });
    game.TheNetwork().Poll();
    // The callbacks write to local variables by reference, so the subscription must end before
    // this function returns.
    download.Dispose();
    // Exactly one of the two must have happened; neither and both are broken alike.
    Check(sheet.has_value() != failed, "a download gives a picture or an error");
    if (sheet) Check(sheet->Width() > 0 && sheet->Height() > 0, "a downloaded picture has pixels");
}

void FeedNotificationFile(FuzzedGame&, std::string_view input) {
    Use<Storage>().Write(NotificationFile::kFileName, std::string(input));
    std::size_t before = 0;
    try {
        // Counted from the raw input, before scheduling rewrites the file. Input that is no JSON
        // or no array counts as 0 reminders, so the new one must then stand alone, while an array
        // of two must become one of three.
        if (const Json old = ParseJson(input); old.is_array()) before = old.size();
    } catch (const FormatError&) {
    }
    NotificationScheduler& scheduler = Use<NotificationScheduler>();
    scheduler.Schedule(60, {.title = "Rings", .text = "They wait"});
    const Json schedule = ParseJson(Use<Storage>().Read(NotificationFile::kFileName).content);
    Check(schedule.is_array() && schedule.size() == before + 1, "a reminder is added to those there were");
    Check(schedule.back().at("title") == "Rings", "the reminder added is the last");
    // Cancelling must also clear the entries that came from the input, not just the one added
    // here.
    scheduler.CancelAll();
    Check(ParseJson(Use<Storage>().Read(NotificationFile::kFileName).content).empty(), "no reminder is left");
}

// The drawing for which each input poses as the cached entry; the entry's file name is derived
// from this text.
constexpr std::string_view kKeptDrawing = "<svg xmlns='http://www.w3.org/2000/svg' width='3' height='2'/>";

/// Draws every drawing as the same three by two pixels, which no kept entry in the seeds has.
class PlainRasteriser final : public Rasteriser {
public:
    Bitmap DecodeSvg(std::string_view /*document*/) const override {
        // The count tells whether the cache was used: it rises only when the kept entry was
        // refused and the drawing had to be made.
        ++drawn;
        return Bitmap({3, 2}, {1, 2, 3, 4});
    }
    Bitmap DecodePng(std::string_view bytes, int maxSide) const override {
        return Use<Rasteriser>().DecodePng(bytes, maxSide);
    }
    std::string EncodePng(const Bitmap& bitmap) const override { return Use<Rasteriser>().EncodePng(bitmap); }
    std::unique_ptr<Typeface> OpenDefaultTypeface() const override {
        return Use<Rasteriser>().OpenDefaultTypeface();
    }
    std::unique_ptr<Typeface> OpenTypeface(std::string bytes) const override {
        return Use<Rasteriser>().OpenTypeface(std::move(bytes));
    }

    // Mutable because DecodeSvg is const in the interface.
    mutable int drawn = 0;
};

void FeedRasterCache(FuzzedGame&, std::string_view input) {
    // Statics are destroyed in reverse order, so the rasteriser goes before the maker it was given
    // and the folder it works in.
    static const TempFolder folder;
    static const PlainRasteriser maker;
    // One for all inputs, as a start has one for all its drawings: a thread of its own for each would be most
    // of the fuzzing's time.
    static const KeptRasteriser rasters(maker, folder.Path() / "quoits");
    const std::string name = "quoits/" + RasterEntry::FileName(kKeptDrawing);
    // Made anew rather than cut short: on some file systems, cutting a file short waits for the disk.
    std::filesystem::remove(folder.Path() / name);
    folder.Write(name, input);
    const int drawnBefore = maker.drawn;
    const Bitmap bitmap = rasters.DecodeSvg(kKeptDrawing);
    // Lets pending work finish before the file is read back below, and before the next input
    // replaces it.
    rasters.Drain();
    if (maker.drawn == drawnBefore) {
        // Nothing was drawn, so the pixels came from the input. Encoding them again must give the
        // same bytes, which shows that no altered or padded entry was accepted.
        Check(std::string_view(RasterEntry::Write(kKeptDrawing, bitmap)) == input,
              "an entry is taken only as it was written, so its pixels are the ones kept");
    } else {
        Check(bitmap == Bitmap({3, 2}, {1, 2, 3, 4}), "a refused entry is drawn anew");
        Check(folder.Read(name) == RasterEntry::Write(kKeptDrawing, bitmap), "a refused entry is replaced");
    }
}

/// Loads the scene, which must either stand or give an error that names `file`.
void LoadNaming(FuzzedGame& game, const std::string& scene, const std::string& file) {
    // A fresh engine for each input, so nothing that an earlier scene left behind can affect this
    // one. The overlay survives the restart, so the text put there just before is the one loaded.
    game.Restart();
    try {
        Scenes::Load(scene);
    } catch (const Error& error) {
        Check(std::string_view(error.what()).find(file) != std::string_view::npos,
              fmt::format("a faulty scene names its file {}: {}", file, error.what()));
    }
}

void FeedScene(FuzzedGame& game, std::string_view input) {
    game.TheAssets().Put("scenes/Fuzzed.json", std::string(input));
    LoadNaming(game, "Fuzzed", "scenes/Fuzzed.json");
}

void PrepareTemplate(FuzzedGame& game) {
    // Put once for all inputs: the scene stays the same and only the template it includes changes.
    game.TheAssets().Put("scenes/Fuzzed.json", R"([{"name": "Included", "template": "templates/fuzzed"}])");
}

void FeedTemplate(FuzzedGame& game, std::string_view input) {
    game.TheAssets().Put("templates/fuzzed.json", std::string(input));
    // The error has to name the template itself; naming only the scene that includes it would not
    // pass.
    LoadNaming(game, "Fuzzed", "templates/fuzzed");
}

}  // namespace

// The name is also the folder of the target's inputs and the name of its replay test, so it has to
// keep to letters, digits and underscores. The extern declarations in the header make these
// constants visible to other files, which const alone would prevent.
const FuzzTarget kServerDateTarget{"server_date", PrepareNothing, FeedServerDate};
const FuzzTarget kPromotionIconTarget{"promotion_icon", PrepareNothing, FeedPromotionIcon};
const FuzzTarget kNotificationFileTarget{"notifications_file", PrepareNothing, FeedNotificationFile};
const FuzzTarget kSceneTarget{"scene", PrepareNothing, FeedScene};
const FuzzTarget kTemplateTarget{"template", PrepareTemplate, FeedTemplate};
const FuzzTarget kRasterCacheTarget{"raster_cache", PrepareNothing, FeedRasterCache};

}  // namespace quoits
