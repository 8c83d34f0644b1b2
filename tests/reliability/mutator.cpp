/*
 * Damages a text by chance, taking each choice from the dice, so that equal dice and equal text
 * give an equal result. Mutated parses the text and has ChangeValue walk down to some value and
 * alter it; what does not parse, and a share of what does, goes to HitBytes instead. ChangeValue
 * hands strings back to Mutated, which is how JSON held in a string gets changed from within.
 */
#include "reliability/mutator.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/json.h"

namespace quoits {
namespace {

// Each entry must be JSON by itself, because ChangeValue parses it with exceptions on. Several
// stand at the limits of 32-bit and 64-bit integers or just past them.
constexpr std::string_view kOddValues[] = {"0",
                                           "1",
                                           "-1",
                                           "2",
                                           "12",
                                           "1000",
                                           "2147483647",
                                           "-2147483648",
                                           "2147483648",
                                           "9223372036854775807",
                                           "-9223372036854775808",
                                           "18446744073709551615",
                                           "0.5",
                                           "1e38",
                                           "-1e308",
                                           "1e-320",
                                           "true",
                                           "false",
                                           "null",
                                           "[]",
                                           "{}",
                                           "[[]]",
                                           "[null]",
                                           "[-1,2147483647]",
                                           R"({"value":-1})",
                                           R"("")",
                                           R"("7")",
                                           R"("nan")",
                                           R"("inf")",
                                           R"("{0}{}%s<b>")",
                                           R"("\u0000")",
                                           R"("../\ud83d\ude00")"};

// The last entry gives its length, since a string view made from "\0" alone would end at the zero
// and be empty.
constexpr std::string_view kOddBytes[] = {"\"",   "\\",      "{",           "}",  "[",      "]",
                                          ",",    ":",       "-",           ".",  "e999",   "\xff",
                                          "\xc3", "\\ud800", "99999999999", "/*", {"\0", 1}};

void HitBytes(std::string& text, Dice& dice) {
    // The position may be the very end, which the string calls below accept, so an empty text
    // works too. One further and they would throw.
    const int at = dice.Below(SizeOf(text) + 1);
    const int length = dice.Range(1, 40);
    switch (dice.Below(7)) {
        case 0: text.resize(at); break;
        case 1: text.erase(at, length); break;
        case 2: text.insert(at, text.substr(dice.Below(SizeOf(text) + 1), length)); break;
        case 3: text.insert(at, dice.Pick(kOddBytes)); break;
        case 4: text.insert(at, dice.OneIn(10) ? 20'000 : length, dice.Pick(std::string_view("[9 "))); break;
        // Near the end this also lengthens the text: "abcd" hit at 2 with a length of 5 becomes
        // "ab" and five zero bytes.
        case 5: text.replace(at, length, length, '\0'); break;
        // Flips one bit. At the very end, text[at] is the closing zero, and the flipped byte is
        // appended.
        default: text.replace(at, 1, 1, static_cast<char>(text[at] ^ (1 << dice.Below(8))));
    }
}

// The node must have children. In an empty one begin() is the end, which cannot be dereferenced.
Json& AnyChild(Json& node, Dice& dice) {
    return *std::next(node.begin(), dice.Below(SizeOf(node)));
}

bool HasChildren(const Json& node) {
    return node.is_structured() && !node.empty();
}

void ChangeValue(Json& node, Dice& dice) {
    // Goes one level deeper seven times in eight, so most changes land on inner values and a few
    // on a whole array or object.
    if (HasChildren(node) && !dice.OneIn(8)) return ChangeValue(AnyChild(node, dice), dice);

    if (dice.OneIn(node.is_number() ? 2 : 4)) {
        node = Json::parse(dice.Pick(kOddValues));
    } else if (node.is_string()) {
        // HitBytes may leave bytes that are not UTF-8. Assigned directly, such a string would make
        // the dump() in Mutated throw.
        node = Json::parse(QuoteJson(Mutated(node.get<std::string>(), dice)));
    } else if (node.is_boolean()) {
        node = !node.get<bool>();
    } else if (node.is_number()) {
        node = dice.Range(-1, 13);
    } else if (HasChildren(node) && dice.OneIn(2)) {
        node.erase(std::next(node.begin(), dice.Below(SizeOf(node))));
    } else if (node.is_array()) {
        // The element is copied before the insertion, which may move the array's storage. An empty
        // array has none to copy and gets an odd value.
        const Json element = node.empty() ? Json::parse(dice.Pick(kOddValues)) : AnyChild(node, dice);
        node.insert(node.end(), dice.OneIn(4) ? 20 : 1, element);
    } else if (HasChildren(node)) {
        const Json sibling = AnyChild(node, dice);
        // {"a":1,"b":2} may become {"a":2,"b":2}. Both picks may also fall on the same child, and
        // then nothing changes.
        AnyChild(node, dice) = sibling;
    }
}

}  // namespace

std::string Mutated(std::string text, Dice& dice) {
    // With exceptions off, a text that does not parse gives a discarded value and falls through to
    // the byte hits.
    if (Json json = Json::parse(text, nullptr, false); !json.is_discarded() && !dice.OneIn(4)) {
        for (int changes = dice.OneIn(4) ? 12 : dice.Range(1, 4); changes > 0; --changes)
            ChangeValue(json, dice);
        return json.dump();
    }
    for (int hits = dice.Range(1, 3); hits > 0; --hits) HitBytes(text, dice);
    return text;
}

}  // namespace quoits
