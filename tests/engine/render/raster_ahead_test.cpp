/*
 * Queues thirty one-pixel pictures on a `RasterAhead`, starts it and takes the rasters back while
 * its threads may still be making others. Each pixel carries its picture's number and the
 * resolution, so a mixed-up raster shows at once. `MakeAndCount` raises `unclaimed` before a
 * raster is made and the fixture's `Take` lowers it once the raster is back, which bounds how far
 * ahead the work runs. A round goes `Add`, `Start`, some `Take`s in queue order, then `Finish`.
 */
#include "engine/render/raster_ahead.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

/// Its raster is one pixel that tells which picture made it, at which resolution.
class Numbered final : public Picture {
public:
    explicit Numbered(int number) : number(number) {}

    Vec2 Size() const override { return {1, 1}; }
    Raster Rasterise(int resolution, const Rect& part) const override {
        if (number < 0) throw FormatError("picture {} is broken", number);
        const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
        return {.bitmap = Bitmap({1, 1}, {channel(number), channel(resolution), 0, 255}), .part = part};
    }
    bool RasterisesAnywhere() const override { return true; }

    int number;
};

/// Counts the rasters that are made and not yet taken.
std::atomic<int> unclaimed = 0;
std::atomic<int> mostUnclaimed = 0;

Picture::Raster MakeAndCount(const Picture& picture, int resolution, const Rect& part) {
    const int now = ++unclaimed;
    // A failed exchange loads the current maximum into `most`, so the loop ends once this thread
    // has stored `now` or another has stored at least as much.
    for (int most = mostUnclaimed; now > most && !mostUnclaimed.compare_exchange_weak(most, now);) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return picture.Rasterise(resolution, part);
}

class RasterAheadTest : public testing::Test {
protected:
    RasterAheadTest() {
        unclaimed = 0;
        mostUnclaimed = 0;
        for (int i = 0; i < 30; ++i) pictures.push_back(std::make_shared<Numbered>(i));
    }

    void AddAll(int resolution) {
        for (const auto& picture : pictures) ahead.Add(picture, resolution, kUnitRect);
    }

    // A raster that is refused or throws leaves `unclaimed` as it was.
    std::optional<Pixel> Take(int number, int resolution) {
        std::optional<Picture::Raster> raster = ahead.Take(*pictures.at(number), resolution, kUnitRect);
        if (!raster) return std::nullopt;
        --unclaimed;
        return raster->bitmap.At(0, 0);
    }

    // Declared before `ahead` and so destroyed after it: the pictures outlive any work still under
    // way at the end of a test.
    std::vector<std::shared_ptr<Numbered>> pictures;
    RasterAhead ahead{MakeAndCount};
};

TEST_F(RasterAheadTest, EachRasterIsThatOfItsPicture) {
    AddAll(7);
    ahead.Start();
    for (int i = 0; i < 30; ++i) {
        const std::optional<Pixel> pixel = Take(i, 7);
        ASSERT_TRUE(pixel) << i;
        EXPECT_EQ(pixel->r, i);
        EXPECT_EQ(pixel->g, 7);
    }
    ahead.Finish();
    EXPECT_EQ(unclaimed, 0);
}

TEST_F(RasterAheadTest, WhatWasNotQueuedOrWasPassedByIsNotGiven) {
    AddAll(7);
    ahead.Start();
    // The wrong resolution is refused without using up the queue, as the next line still gets
    // picture 3. Taking 3 passes by 0 to 2, so 2 is gone.
    EXPECT_FALSE(Take(3, 8));
    EXPECT_TRUE(Take(3, 7));
    EXPECT_FALSE(Take(2, 7));
    EXPECT_FALSE(Take(3, 7));
    EXPECT_TRUE(Take(29, 7));
    ahead.Finish();
    EXPECT_FALSE(Take(29, 7));
}

TEST_F(RasterAheadTest, NoMoreAreHeldThanItsRoom) {
    AddAll(7);
    ahead.Start();
    for (int i = 0; i < 30; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(Take(i, 7));
    }
    // Counted until the test has it back, the raster just taken is counted too.
    EXPECT_LE(mostUnclaimed, RasterAhead::kHeld + 1);
    // At least two at once shows that work did run ahead of the taking.
    EXPECT_GT(mostUnclaimed, 1);
}

TEST_F(RasterAheadTest, AnErrorIsRaisedWhereItsRasterIsTaken) {
    // A negative number makes `Rasterise` throw on whichever thread runs it; the error must
    // surface at picture 4 and leave picture 5 intact.
    pictures[4]->number = -4;
    AddAll(7);
    ahead.Start();
    EXPECT_THROW(Take(4, 7), FormatError);
    EXPECT_EQ(Take(5, 7)->r, 5);
}

TEST_F(RasterAheadTest, FinishingReturnsWhateverIsLeft) {
    // -1 takes nothing; the others leave 29, 17 and 0 rasters for `Finish` to clear.
    for (const int taken : {-1, 0, 12, 29}) {
        AddAll(7);
        ahead.Start();
        if (taken >= 0) {
            EXPECT_TRUE(Take(taken, 7));
        }
        ahead.Finish();
    }
    // This round gets no `Finish`, so the destructor of `ahead` has to end it.
    AddAll(7);
    ahead.Start();
}

Picture::Raster MakeAtOnce(const Picture& picture, int resolution, const Rect& part) {
    return picture.Rasterise(resolution, part);
}

// A thread left asleep while there is room would hold up the frame, or `Finish`, for ever: many short rounds,
// with threads that wait for room at every step, find such a lost wake quickly.
TEST_F(RasterAheadTest, ManyQuickRoundsAllEnd) {
    RasterAhead quick(MakeAtOnce);
    for (int round = 0; round < 2000; ++round) {
        for (const auto& picture : pictures) quick.Add(picture, 7, kUnitRect);
        quick.Start();
        // Runs from 0 to 30, so rounds end with none, some or all of the rasters taken.
        const int taken = round % 31;
        for (int i = 0; i < taken; ++i) ASSERT_TRUE(quick.Take(*pictures[i], 7, kUnitRect)) << round;
        quick.Finish();
    }
}

TEST_F(RasterAheadTest, OneRasterIsLeftToTheFrame) {
    ahead.Add(pictures[0], 7, kUnitRect);
    ahead.Start();
    EXPECT_FALSE(Take(0, 7));
    // Still 0, so the raster was not even begun.
    EXPECT_EQ(mostUnclaimed, 0);
}

}  // namespace
}  // namespace quoits
