/*
 * Writes numbers by format, fills the places in a text, and parses, splits, strips and capitalises
 * text. FormatText copies plain text and hands each place in braces to FillPlace, which picks the
 * argument and passes numbers on to FormatNumber. From there a letter with an optional count goes
 * to WriteByLetter, and other formats are read by ReadPattern. Apart from hexadecimal, both ways
 * lead to a Pattern, which Write applies to the rounded digits that ScaledDigits supplies. Faulty
 * formats and numbers raise a FormatError.
 */
#include "engine/text/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1000;

// The whole text must be one number, apart from blanks around it: " 42 " gives 42, while "42px",
// "4 2", an empty text and a number out of range give nothing.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a text of blanks only, npos + 1 wraps round to 0 and leaves it empty, which from_chars
    // then refuses.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars does not take a plus sign, so it is dropped here. "+-5" keeps its plus and fails,
    // where dropping it would have let -5 through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
T Parse(std::string_view text) {
    if (const auto value = TryParse<T>(text)) return *value;
    throw FormatError("'{}' is not a number of the expected kind", text);
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatError("'{}' is not a valid format", format);
}

/// Takes what follows the first `separator` off `text`, and returns it.
std::optional<std::string_view> CutAfter(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    // Not found and nothing after it are different answers: "a" gives no value, "a:" gives an
    // empty one. Without a separator the text is left as it was.
    if (at == kNowhere) return std::nullopt;
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

/// What every decimal format comes down to.
struct Pattern {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;

    bool IsPercentage() const { return prefix.find('%') != kNowhere || suffix.find('%') != kNowhere; }
};

// Takes "$#,##0.0#" apart into the prefix "$", at least one whole digit, one to two decimals, and
// grouping, so 1234.5 becomes "$1,234.5". All that stands before the first digit mark or after the
// last is copied as it is.
Pattern ReadPattern(std::string_view format) {
    std::size_t begin = format.find_first_of("0#");
    if (begin == kNowhere) ThrowBadFormat(format);
    // A pattern may begin with its point: ".00" asks for no whole digit and writes 0.5 as ".50".
    if (begin > 0 && format[begin - 1] == '.') --begin;
    const std::size_t end = format.find_last_of("0#") + 1;

    std::string_view whole = format.substr(begin, end - begin);
    const std::string_view decimals = CutAfter(whole, '.').value_or("");
    // Between the first and last digit mark only marks, commas before the point and a single point
    // may stand; "0-0" and "0.0.0" are refused.
    if (whole.find_first_not_of("0#,") != kNowhere || decimals.find_first_not_of("0#") != kNowhere) {
        ThrowBadFormat(format);
    }
    // From the first 0 on, each mark is a digit that must be written, so "0#" pads to two digits.
    // Without a 0 this is empty, and "#" writes zero as nothing.
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.minWholeDigits = SizeOf(padded) - static_cast<int>(std::ranges::count(padded, ',')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = SizeOf(decimals),
            .grouped = whole.find(',') != kNowhere,
            .prefix = format.substr(0, begin),
            .suffix = format.substr(end)};
}

/// Adds one in the last place.
void Increment(std::string& digits) {
    // Trailing nines turn to zeros and the digit before them goes up: "1299" becomes "1300". If
    // there are only nines, last + 1 wraps to 0, all of them are cleared and a 1 goes in front:
    // "99" becomes "100".
    const std::size_t last = digits.find_last_not_of('9');
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(last + 1), digits.end(), '0');
    if (last == kNowhere) {
        digits.insert(0, 1, '1');
    } else {
        ++digits[last];
    }
}

/// The digits of the number's size times 10 to the `power`, rounded, without leading zeros. It works on the
/// shortest decimal text, so that 1.005 is a half although the nearest float lies below it.
std::string ScaledDigits(Number number, std::size_t power) {
    // Fixed notation gets long: the largest double has 309 whole digits, and the smallest needs
    // 324 decimals.
    char buffer[400];
    const auto write = [&buffer]<class T>(T value) {
        if constexpr (std::is_integral_v<T>) {
            return std::to_chars(buffer, std::end(buffer), value).ptr;
        } else {
            return std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
        }
    };
    std::string_view whole(buffer, std::visit(write, number));
    if (whole.starts_with('-')) whole.remove_prefix(1);
    std::string decimals(CutAfter(whole, '.').value_or(""));
    // Keeps one decimal more than asked for, and that one alone decides the rounding. For 1.005
    // and a power of 2 the decimals are "005": the digits "100" are followed by a 5, so they
    // become "101".
    decimals.resize(power + 1, '0');

    std::string digits = std::string(whole) + decimals.substr(0, power);
    if (decimals.back() >= '5') Increment(digits);
    // Zero, or a number that rounds to it, ends up as an empty text. Write counts on that.
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string Write(Number number, const Pattern& pattern) {
    // A percentage is scaled by two more digits instead of being multiplied by 100, which could
    // bring in an error of its own.
    std::string text = ScaledDigits(number, pattern.maxDecimals + (pattern.IsPercentage() ? 2 : 0));
    // No digits means that the number was rounded to zero, so -0.001 with two decimals is "0.00",
    // without a minus.
    const bool negative = !text.empty() && std::visit([](auto value) { return value < 0; }, number);
    // Fills up with zeros so that the point has digits to stand between: 0.05 with two decimals
    // arrives as "5" and becomes "005", then "0.05".
    text.insert(0, std::max(pattern.minWholeDigits + pattern.maxDecimals - SizeOf(text), 0), '0');

    const int point = SizeOf(text) - pattern.maxDecimals;
    while (SizeOf(text) > point + pattern.minDecimals && text.back() == '0') text.pop_back();
    if (SizeOf(text) > point) text.insert(point, 1, '.');
    // Goes from right to left, so that a comma put in does not shift the places still to come:
    // 1234567 gets commas at 4 and then at 1.
    for (int at = point - 3; pattern.grouped && at > 0; at -= 3) text.insert(at, 1, ',');
    // The minus goes before the prefix: -5 in "$0" is "-$5".
    return fmt::format("{}{}{}{}", negative ? "-" : "", pattern.prefix, text, pattern.suffix);
}

// The format must not be empty, which FormatNumber has ruled out. A letter followed by anything
// but digits is left to ReadPattern, so "x#" is a pattern with the prefix "x".
bool IsLetterAndCount(std::string_view format) {
    return std::string_view("DdFfNnPpXx").find(format.front()) != kNowhere &&
           format.find_first_not_of("0123456789", 1) == kNowhere;
}

std::string WriteByLetter(Number number, std::string_view format) {
    // The count means least digits for D and X but decimals for the other letters, hence two
    // defaults when it is left out: one digit, or two decimals. "D5" writes 42 as "00042", and "N"
    // writes 1234.5 as "1,234.50".
    const int count = format.size() > 1 ? ParseInt(format.substr(1)) : -1;
    if (count > kMaxPrecision) ThrowBadFormat(format);
    const int digits = std::max(count, 1);
    const int decimals = count < 0 ? 2 : count;
    const auto integer = [&] {
        if (const auto* value = std::get_if<std::int64_t>(&number)) return *value;
        throw FormatError("the format '{}' takes integers only", format);
    };

    Pattern pattern{.minDecimals = decimals, .maxDecimals = decimals};
    switch (format.front()) {
        // fmt writes a negative integer as a minus and the digits of its size, not as two's
        // complement: -255 gives "-FF".
        case 'X': return fmt::format("{:0{}X}", integer(), digits);
        case 'x': return fmt::format("{:0{}x}", integer(), digits);
        case 'D':
        case 'd': return Write(integer(), {.minWholeDigits = digits});
        case 'P':
        // The suffix does more than show a sign: Write sees the % in it and scales the number. So
        // "P1" turns 0.256 into "25.6%". Falling through adds the grouping as well.
        case 'p': pattern.suffix = "%"; [[fallthrough]];
        case 'N':
        case 'n': pattern.grouped = true; [[fallthrough]];
        default: return Write(number, pattern);
    }
}

/// `place` is what stands between the braces.
std::string FillPlace(std::string_view place, std::initializer_list<FormatArgument> arguments,
                      std::string_view format) {
    // The colon is cut off first, since a number format may hold commas itself. In "0:#,##0" the
    // comma would otherwise be taken for the start of a width.
    const std::string_view numberFormat = CutAfter(place, ':').value_or("");
    const auto width = TryParse<int>(CutAfter(place, ',').value_or("0"));
    const auto index = TryParse<int>(place);
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) ThrowBadFormat(format);
    if (!HasIndex(arguments, *index)) throw FormatError("the format '{}' has no argument {}", format, *index);

    const auto write = [numberFormat]<class T>(T value) {
        // Text arguments ignore the number format.
        if constexpr (std::is_arithmetic_v<T>) {
            return FormatNumber(value, numberFormat);
        } else {
            return std::string(value);
        }
    };
    const std::string text = std::visit(write, arguments.begin()[*index]);
    // A negative width aligns to the left, and fmt wants the width itself to be positive: 7 in
    // "{0,-3}" is followed by two blanks, in "{0,3}" preceded by them. A longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

/// Every `step`th code point from `first` to `last` is a small letter, and its capital lies `offset` away.
struct SmallLetters {
    char32_t first;
    char32_t last;
    char32_t step;
    int offset;
};

// No letter here has a capital whose encoding is of another length.
constexpr SmallLetters kSmallLetters[] = {
    {U'a', U'z', 1, -32}, {U'à', U'ö', 1, -32}, {U'ø', U'þ', 1, -32}, {U'ÿ', U'ÿ', 1, 121},
    {U'ā', U'į', 2, -1},  {U'ĳ', U'ķ', 2, -1},  {U'ĺ', U'ň', 2, -1},  {U'ŋ', U'ŷ', 2, -1},
    {U'ź', U'ž', 2, -1},  {U'ơ', U'ơ', 1, -1},  {U'ư', U'ư', 1, -1},  {U'ș', U'ț', 2, -1},
    {U'ά', U'ά', 1, -38}, {U'έ', U'ί', 1, -37}, {U'α', U'ρ', 1, -32}, {U'ς', U'ς', 1, -31},
    {U'σ', U'ϋ', 1, -32}, {U'ό', U'ό', 1, -64}, {U'ύ', U'ώ', 1, -63}, {U'а', U'я', 1, -32},
    {U'ѐ', U'џ', 1, -80}, {U'ґ', U'ґ', 1, -1},  {U'ạ', U'ỹ', 2, -1},
};

char32_t Capital(char32_t letter) {
    for (const auto& [first, last, step, offset] : kSmallLetters) {
        // With a step of 2, small letters and capitals take turns: ă lies 2 after ā and matches,
        // while the Ă between them does not and is returned unchanged. A negative offset works on
        // the unsigned letter because the sum wraps round.
        if (letter >= first && letter <= last && (letter - first) % step == 0) return letter + offset;
    }
    return letter;
}

/// Capitalises the one character that the bytes from `first` up to `end` encode.
void Capitalise(std::string::iterator first, std::string::iterator end) {
    // Masks off the bits of the lead byte that tell the length: 7 bits are left for one byte, 5
    // for two and 4 for three. The bytes C3 A9 of é give 3 * 64 + 41 = 233; its capital is 201,
    // written back as C3 89.
    const unsigned leadMask = end - first == 1 ? 0x7FU : 0x7FU >> (end - first);
    char32_t letter = *first & leadMask;
    for (auto byte = first + 1; byte != end; ++byte) letter = letter << 6U | (*byte & 0x3FU);

    letter = Capital(letter);
    // Each following byte takes the lowest six bits, from the last byte backwards, and what
    // remains belongs in the lead byte. Its length bits are kept, which is right only because the
    // capital takes as many bytes.
    for (auto byte = end - 1; byte != first; --byte, letter >>= 6U) {
        *byte = static_cast<char>(0x80U | (letter & 0x3FU));
    }
    *first = static_cast<char>((*first & ~leadMask) | letter);
}

}  // namespace

std::string FormatNumber(Number number, std::string_view format) {
    const bool finite = std::visit([](auto value) { return std::isfinite(value); }, number);
    // Infinity and NaN have no digits for a pattern to arrange, so they are written plainly
    // whatever the format.
    if (format.empty() || format == "G" || !finite) {
        return std::visit([](auto value) { return fmt::format("{}", value); }, number);
    }
    return IsLetterAndCount(format) ? WriteByLetter(number, format) : Write(number, ReadPattern(format));
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (at + 1 < format.size() && format[at + 1] == character) {
            // A doubled brace stands for one brace, and the second is skipped here. So "{{{0}}}"
            // with the argument 7 gives "{7}".
            text += format[++at];
        } else {
            const std::size_t close = format.find_first_of("{}", at + 1);
            // Refuses a single closing brace, a place that is never closed, and a brace opened
            // inside a place.
            if (character == '}' || close == kNowhere || format[close] == '{') ThrowBadFormat(format);
            text += FillPlace(format.substr(at + 1, close - at - 1), arguments, format);
            at = close;
        }
    }
    return text;
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::int64_t ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The last piece always holds the uncut rest, and CutAfter shortens it in place. "a,,b" gives
    // "a", "" and "b", and an empty text gives one empty piece. The pieces point into the text, so
    // it must outlive them.
    std::vector<std::string_view> pieces{text};
    while (const auto rest = CutAfter(pieces.back(), separator)) pieces.push_back(*rest);
    return pieces;
}

std::string RemoveTags(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A tag must close on the line where it opens. So "<b>Hi</b> 1<2" becomes "Hi 1<2", its
        // last < being kept as plain text.
        const std::size_t close = text[at] == '<' ? text.find_first_of(">\n", at) : kNowhere;
        if (close != kNowhere && text[close] == '>') {
            at = close;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

std::string ToUpper(std::string_view text) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::string upper(text);
    for (auto first = upper.begin(); first != upper.end();) {
        // The leading one bits of the first byte give the length in UTF-8: none for ASCII, which
        // counts as 1, and two or three for longer characters.
        const int length = std::max(std::countl_one(static_cast<unsigned char>(*first)), 1);
        const auto end = std::find_if_not(first + 1, upper.end(), continues);
        // Malformed bytes, and characters of four bytes, are passed over unchanged. Since a
        // capital is as long as its small letter, the text keeps its size and the iterators stay
        // good.
        if (!continues(*first) && length <= 3 && end - first == length) Capitalise(first, end);
        first = end;
    }
    return upper;
}

}  // namespace quoits
