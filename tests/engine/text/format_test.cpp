/*
 * Checks number formatting, text templates, parsing, tag removal and capitals with small tables of
 * input and expected text. Faulty formats and numbers must throw FormatError, while stray tag
 * signs and broken bytes pass through unchanged.
 */
#include "engine/text/format.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

TEST(Format, WritesNumbersByLetterAndByPattern) {
    // Rounding works on the shortest decimal text and takes halves away from zero: 1.005F is
    // slightly less than 1.005 in binary, yet gives 1.01, and 2.5 gives 3. A result that rounds to
    // zero loses its minus sign. The smallest 64-bit integer has no positive counterpart, so it
    // cannot simply be negated.
    const struct {
        Number number;
        const char* format;
        const char* text;
    } cases[] = {
        {42, "", "42"},
        {0.1F, "", "0.1"},
        {3.0, "G", "3"},
        {8, "D4", "0008"},
        {-8, "D4", "-0008"},
        {0, "D", "0"},
        {12345, "D2", "12345"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {999.5F, "N0", "1,000"},
        {1234, "N", "1,234.00"},
        {1.005F, "F2", "1.01"},
        {2.5, "F0", "3"},
        {-0.001, "F2", "0.00"},
        {0.256F, "P1", "25.6%"},
        {255, "X4", "00FF"},
        {7, "00", "07"},
        {0.05, "0.00", "0.05"},
        {1234567, "#,##0", "1,234,567"},
        {1.5, "0.0##", "1.5"},
        {9.999, "0.##", "10"},
        {0.5, "#.#", ".5"},
        {0.5, "0%", "50%"},
        {2, "x0.0 s", "x2.0 s"},
        {std::numeric_limits<float>::infinity(), "F2", "inf"},
    };
    for (const auto& [number, format, text] : cases) EXPECT_EQ(FormatNumber(number, format), text) << format;
}

TEST(Format, RefusesNumberFormatsThatMeanNothing) {
    for (const char* format : {"Q", "D100", "0.0.0", "0 and 0"}) {
        EXPECT_THROW(FormatNumber(1, format), FormatError) << format;
    }
    // D pads whole numbers and refuses a fraction rather than cutting it off.
    EXPECT_THROW(FormatNumber(1.5F, "D4"), FormatError);
}

TEST(Format, FillsPlacesAndKeepsDoubledBraces) {
    EXPECT_EQ(FormatText("{1}: {0:D2} of {0}", {7, std::string("Level")}), "Level: 07 of 7");
    // Doubled braces become single ones around the argument "{1}", whose own braces are not read
    // again as a place.
    EXPECT_EQ(FormatText("{{{0}}}", {"{1}"}), "{{1}}");
    // A positive width aligns right, a negative one left; the width applies after formatting, so
    // 0.25 becomes "0.3" and then gets two blanks.
    EXPECT_EQ(FormatText("{0,4}|{1,-5:F1}|{2:#,##0}", {"a", 0.25F, 1000}), "   a|0.3  |1,000");
}

TEST(Format, RefusesStrayBracesAndPlacesWithoutAnArgument) {
    for (const char* format : {"{", "}", "{0", "{}", "{a}", "{1}", "{-1}", "{0{0}", "{0,99999999}"}) {
        EXPECT_THROW(FormatText(format, {1}), FormatError) << format;
    }
}

TEST(Format, ParsesNothingButOneNumber) {
    EXPECT_EQ(ParseInt(" +12\r\n"), 12);
    EXPECT_EQ(ParseFloat("-1.25"), -1.25F);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", " ", "1.5", "1 2", "+-1", "x", "2147483648"}) {
        EXPECT_THROW(ParseInt(text), FormatError) << text;
    }
}

TEST(Format, RemovesTagsThatCloseOnTheirLine) {
    EXPECT_EQ(RemoveTags("<color=red>5</color> left"), "5 left");
    // The first "<" finds no ">" on its own line and the last finds none at all, so both stay as
    // text.
    EXPECT_EQ(RemoveTags("1 < 2\n3 > <b>2</b> <"), "1 < 2\n3 > 2 <");
}

TEST(Format, CapitalisesBeyondAsciiAndLeavesBrokenBytes) {
    // The capital of ÿ lies outside Latin-1, and ÷ sits among the small letters there without
    // being one.
    EXPECT_EQ(ToUpper("level 1: café ÿ ÷ żółć ось Việt 日本"), "LEVEL 1: CAFÉ Ÿ ÷ ŻÓŁĆ ОСЬ VIỆT 日本");
    EXPECT_EQ(ToUpper("\x80z\xE1"), "\x80Z\xE1");
}

}  // namespace
}  // namespace quoits
