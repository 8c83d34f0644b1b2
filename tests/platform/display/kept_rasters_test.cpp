/*
 * Checks a cache that keeps rasterised drawings as files, by counting how often the rasteriser
 * behind it is really asked. The fixture builds a new cache over the same folder for each request,
 * so a drawing that costs no rasterising must have come from a file. Tests damage or replace those
 * files between requests and expect the right pixels and a repaired entry. The counter belongs to
 * the fixture's rasteriser and is raised by direct calls too, so tests compare it before and after
 * a request.
 */
#include "platform/display/kept_rasters.h"

#include <atomic>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/display/sdl_rasteriser.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

/// SDL's rasteriser, counting the drawings that it rasterises.
class CountingRasteriser final : public Rasteriser {
public:
    Bitmap DecodeSvg(std::string_view document) const override {
        // Counted in a const method and from several threads at once, hence mutable and atomic.
        ++decoded;
        if (plain) {
            // The hash gives a width from 1 to 64 and the last colour value, so that a raster
            // handed out for the wrong document is likely to show.
            const std::size_t sum = std::hash<std::string_view>()(document);
            return Bitmap({static_cast<int>(sum % 64) + 1, 2},
                          {1, 2, 3, static_cast<std::uint8_t>(sum >> 8U)});
        }
        return _real.DecodeSvg(document);
    }
    Bitmap DecodePng(std::string_view bytes, int maxSide) const override {
        return _real.DecodePng(bytes, maxSide);
    }
    std::string EncodePng(const Bitmap& bitmap) const override { return _real.EncodePng(bitmap); }
    std::unique_ptr<Typeface> OpenDefaultTypeface() const override { return _real.OpenDefaultTypeface(); }
    std::unique_ptr<Typeface> OpenTypeface(std::string bytes) const override {
        return _real.OpenTypeface(std::move(bytes));
    }

    mutable std::atomic<int> decoded = 0;
    /// Draws a plain bitmap of its own for each document in place of the drawing. SDL shares what it decodes
    /// with locks that ThreadSanitizer cannot see.
    bool plain = false;

private:
    SdlRasteriser _real;
};

std::string Drawing(int width, std::string_view fill = "#3a7") {
    // The height is fixed at 7, and the half-opaque bar gives pixels that are neither clear nor
    // solid.
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='7'><circle cx='3' cy='3' r='3' "
        "fill='{1}'/>"
        "<rect x='2' y='1' width='{0}' height='3' fill='#c14' opacity='0.5'/></svg>",
        width, fill);
}

class KeptRastersTest : public testing::Test {
protected:
    /// Rasterises `document` through a fresh cache over the folder, as a new run would, and says whether that
    /// took the rasteriser.
    bool Rasterised(const std::string& document, Bitmap& bitmap) {
        const int before = maker.decoded;
        {
            // The cache ends with this block, so its entry is on disk before a test looks at the
            // folder.
            const KeptRasteriser kept(maker, folder.Path() / "quoits");
            bitmap = kept.DecodeSvg(document);
        }
        return maker.decoded > before;
    }
    bool Rasterised(const std::string& document) {
        Bitmap ignored;
        return Rasterised(document, ignored);
    }

    std::string EntryOf(const std::string& document) const {
        return folder.Read("quoits/" + RasterEntry::FileName(document));
    }
    void Replace(const std::string& document, std::string_view content) const {
        folder.Write("quoits/" + RasterEntry::FileName(document), content);
    }

    TempFolder folder;
    CountingRasteriser maker;
};

TEST_F(KeptRastersTest, AKeptRasterIsTheRasterisersVeryPixels) {
    const std::string document = Drawing(9);
    Bitmap made;
    Bitmap kept;
    EXPECT_TRUE(Rasterised(document, made));
    EXPECT_FALSE(Rasterised(document, kept));
    EXPECT_EQ(kept, maker.DecodeSvg(document));
    EXPECT_EQ(kept, made);
    EXPECT_EQ(kept.Size(), Vec2Int(9, 7));

    // One digit of the colour differs, at the same length and size, so the text itself has to tell
    // the documents apart.
    EXPECT_TRUE(Rasterised(Drawing(9, "#3a8"))) << "another document";
    EXPECT_TRUE(Rasterised(Drawing(10))) << "another size";
}

TEST_F(KeptRastersTest, ADamagedEntryIsRasterisedAndWrittenAgain) {
    const std::string document = Drawing(9);
    ASSERT_TRUE(Rasterised(document));
    const std::string good = EntryOf(document);
    ASSERT_FALSE(good.empty());

    std::string turned = good;
    // The width and the height change places: the same number of pixels in other rows.
    std::swap_ranges(turned.begin() + 20, turned.begin() + 24, turned.begin() + 24);
    // Empty, cut within the entry, one byte short, one byte too long, and with its sides
    // exchanged.
    std::vector<std::string> damaged{"", good.substr(0, 30), good.substr(0, good.size() - 1), good + '\0',
                                     turned};
    // A single bit is turned at places from the first byte to the last. The entry must be longer
    // than 400 bytes, or the unsigned subtraction would wrap round.
    for (const std::size_t at : {std::size_t{0}, std::size_t{17}, std::size_t{25}, std::size_t{30},
                                 good.size() - 400, good.size() - 1}) {
        std::string flipped = good;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        damaged.push_back(flipped);
    }
    // Kept for a document of the same length, under this one's name.
    damaged.push_back(RasterEntry::Write(Drawing(8), maker.DecodeSvg(Drawing(8))));
    for (const std::string& entry : damaged) {
        Replace(document, entry);
        Bitmap bitmap;
        EXPECT_TRUE(Rasterised(document, bitmap)) << "entry of " << entry.size() << " bytes";
        EXPECT_EQ(bitmap, maker.DecodeSvg(document));
        // The new entry equals the first byte for byte, so an entry must depend on nothing but its
        // document and pixels: a time stamp in it would break this. It also gives the next round a
        // sound start.
        EXPECT_EQ(EntryOf(document), good);
    }

    // Refused before a byte of it is read.
    std::filesystem::resize_file(folder.Path() / "quoits" / RasterEntry::FileName(document),
                                 RasterEntry::kMaxBytes + 1);
    EXPECT_TRUE(Rasterised(document));
    EXPECT_EQ(EntryOf(document), good);
}

TEST_F(KeptRastersTest, AnUnwritableFolderStillRasterises) {
    folder.Write("quoits", "a file where the folder belongs");
    Bitmap bitmap;
    EXPECT_TRUE(Rasterised(Drawing(9), bitmap));
    EXPECT_EQ(bitmap, maker.DecodeSvg(Drawing(9)));
    // Nothing could be kept, so the second run rasterises the same drawing again.
    EXPECT_TRUE(Rasterised(Drawing(9)));
}

TEST_F(KeptRastersTest, AfterTheFirstScreenOnlyItsRastersStay) {
    const std::string early = Drawing(9);
    const std::string late = Drawing(11);
    // An entry from an earlier run, which the run below does not ask for and which therefore has
    // to go.
    ASSERT_TRUE(Rasterised(Drawing(10)));
    folder.Write("quoits/other", "not a raster");
    {
        KeptRasteriser kept(maker, folder.Path() / "quoits");
        kept.DecodeSvg(early);
        // Divides the run: the early drawing's entry stays, and the late drawing is still
        // rasterised but leaves no entry. The file that is no raster is not touched.
        kept.StopKeeping();
        kept.DecodeSvg(late);
        // The folder is listed once the cache has drained and ended, so no work on it is still
        // under way.
        kept.Drain();
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "quoits"))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::ranges::sort(names);
    std::vector<std::string> expected{RasterEntry::FileName(early), "other"};
    std::ranges::sort(expected);
    EXPECT_EQ(names, expected);
}

TEST_F(KeptRastersTest, ThreadsRasteriseAtOnce) {
    maker.plain = true;
    std::vector<std::string> documents;
    std::vector<Bitmap> expected;
    for (int width = 1; width <= 12; ++width) {
        documents.push_back(Drawing(width));
        // Drawn before the count is taken in the loop below, so these twelve do not disturb the
        // comparison.
        expected.push_back(maker.DecodeSvg(documents.back()));
    }
    // The first run fills the folder and the second must live on it. The first run's count is left
    // unchecked, as threads may meet the same document before it is kept.
    for (const int run : {1, 2}) {
        const int before = maker.decoded;
        {
            const KeptRasteriser kept(maker, folder.Path() / "quoits");
            constexpr int kThreads = 4;
            // Declared after the cache, so it is destroyed first: the threads are joined while the
            // cache they use still exists.
            std::vector<std::jthread> threads;
            threads.reserve(kThreads);
            for (int thread = 0; thread < kThreads; ++thread) {
                threads.emplace_back([&] {
                    for (std::size_t at = 0; at < documents.size(); ++at) {
                        EXPECT_EQ(kept.DecodeSvg(documents[at]), expected[at]) << "run " << run;
                    }
                });
            }
        }
        if (run == 2) {
            EXPECT_EQ(maker.decoded, before) << "every raster is kept";
        }
    }
}

}  // namespace
}  // namespace quoits
