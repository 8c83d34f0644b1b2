/*
 * Searches the project's own C++ sources for two uses of co_await that the compiler gets wrong:
 * inside a condition, and on a temporary. CodeOf blanks comments and literals first, so that the
 * later scans can count brackets and match words without parsing C++. MiscompiledAwaits then
 * visits each co_await, asks ConditionAround what encloses it and OperandAt what follows it, and
 * turns the answers into lines of text. One test tries the search on a fixture, the other applies
 * it to the files on disk.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The source with every comment and every literal's contents turned to spaces, line breaks kept, so that
/// what is left is code and an offset still finds its line.
std::string CodeOf(std::string_view source) {
    std::string code(source);
    const auto blank = [&code](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < code.size(); ++i) {
            if (code[i] != '\n') code[i] = ' ';
        }
    };
    std::size_t i = 0;
    while (i < code.size()) {
        if (code.compare(i, 2, "//") == 0) {
            const std::size_t end = code.find('\n', i);
            // Without a final line break end is npos: blank stops at the end of the text and the
            // loop ends.
            blank(i, end);
            i = end;
        } else if (code.compare(i, 2, "/*") == 0) {
            const std::size_t end = code.find("*/", i + 2) + 2;
            blank(i, end);
            i = end;
        } else if (code.compare(i, 2, "R\"") == 0) {
            // A raw string ends only at its own delimiter, so R"x( is closed by )x" and a quote
            // inside it does not count. This case must come before that of the plain quote, which
            // would stop at the first quote inside.
            const std::size_t open = code.find('(', i);
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = code.find(close, open) + close.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (code[i] == '"' ||
                   (code[i] == '\'' &&
                    (i == 0 || std::isxdigit(static_cast<unsigned char>(code[i - 1])) == 0))) {
            // An apostrophe after a hexadecimal digit is taken for a digit separator, as in 1'000,
            // and does not get here. The double step after a backslash keeps an escaped quote from
            // ending the literal.
            std::size_t end = i + 1;
            while (end < code.size() && code[end] != code[i]) end += code[end] == '\\' ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return code;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// The word that ends just before `end`, skipping blanks.
std::string WordBefore(const std::string& code, std::size_t end) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1])) != 0) --end;
    std::size_t start = end;
    while (start > 0 && IsWordCharacter(code[start - 1])) --start;
    return code.substr(start, end - start);
}

/// `if`, `while` or `switch` when the offset stands inside the parentheses of one, else nothing. Only
/// parentheses that open before it and close after it count, up to the block that holds it.
std::string ConditionAround(const std::string& code, std::size_t offset) {
    int parentheses = 0;
    int braces = 0;
    // Walking backwards, a closing bracket is met before its opening one and raises the count. An
    // opening bracket met at count 0 therefore encloses the offset: a brace ends the search, a
    // parenthesis may belong to a condition.
    for (std::size_t i = offset; i-- > 0;) {
        const char c = code[i];
        if (c == ')') ++parentheses;
        if (c == '}') ++braces;
        if (c == '{' && braces-- == 0) return {};
        if (c == '(' && parentheses-- == 0) {
            // The test above has left -1. Back at 0, the search goes on outwards, so in while
            // (Ready(co_await x)) it passes the call of Ready and finds while.
            parentheses = 0;
            std::string word = WordBefore(code, i);
            if (word == "if" || word == "while" || word == "switch") return word;
        }
    }
    return {};
}

/// What the `co_await` at the offset awaits: up to the end of its statement, or of the parentheses that hold
/// it.
std::string OperandAt(const std::string& code, std::size_t offset) {
    int depth = 0;
    std::size_t end = offset;
    // The offset lies just behind the keyword, at depth 0. A closing bracket at that depth belongs
    // to whatever holds the co_await, so in f(co_await x) the operand is x.
    for (; end < code.size(); ++end) {
        const char c = code[end];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if ((c == ')' || c == ']' || c == '}') && depth-- == 0) break;
        if ((c == ';' || c == ',') && depth == 0) break;
    }
    std::string operand = code.substr(offset, end - offset);
    operand = std::regex_replace(operand, std::regex(R"(\s+)"), " ");
    operand.erase(0, operand.find_first_not_of(' '));
    operand.erase(operand.find_last_not_of(' ') + 1);
    return operand;
}

/// A name, or one of the plain waits, which hold nothing but a number.
bool IsSafeToAwait(const std::string& operand) {
    // The whole operand must match: self->swing passes as a name, while Swing(90) fails at its
    // parenthesis and Hinges{.names = names} because it is none of the listed waits.
    static const std::regex safe(
        R"([A-Za-z_]\w*( ?(\.|->) ?[A-Za-z_]\w*)*|(NextFrame|EndOfFrame) ?\{ ?\}|(Seconds|RealSeconds) ?\{[^{}]*\})");
    return std::regex_match(operand, safe);
}

/// Each `co_await` of the source that g++ 12 miscompiles, as "line: what is wrong".
std::vector<std::string> MiscompiledAwaits(std::string_view source) {
    const std::string code = CodeOf(source);
    std::vector<std::string> faults;
    const std::string_view keyword = "co_await";
    for (std::size_t at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + 1)) {
        const std::size_t end = at + keyword.size();
        // Passes over longer words such as co_awaited.
        if ((at > 0 && IsWordCharacter(code[at - 1])) || (end < code.size() && IsWordCharacter(code[end])))
            continue;
        const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        const std::string condition = ConditionAround(code, at);
        if (!condition.empty())
            faults.push_back(fmt::format("{}: awaited in the condition of `{}`", line, condition));
        // Checked whether or not a condition was found, so if (co_await Swing(90)) yields two
        // faults.
        const std::string operand = OperandAt(code, end);
        if (!IsSafeToAwait(operand))
            faults.push_back(fmt::format("{}: a temporary awaited, `{}`", line, operand));
    }
    return faults;
}

TEST(CoroutinesTest, AnAwaitInAConditionAndATemporaryAwaitedAreFound) {
    EXPECT_THAT(
        MiscompiledAwaits(R"fixture(Routine Door::Open() {
    if (co_await Seconds{0.5}) Log("open");
    while (Ready(co_await NextFrame{})) Log("while");
    switch (co_await EndOfFrame{}) {}
    do { } while (!(co_await NextFrame{}));
    co_await [this] { return Swing(90); }();
    co_await Hinges{.names = names};
    co_await Swing(90);
    co_await open ? Swing(90) : Swing(-90);
}

Routine Door::Close() {
    if (open) co_await Seconds{0.5};
    while (!shut) co_await NextFrame{};
    for (int i = 0; i < 3; ++i) co_await RealSeconds{delays[i]};
    if (Routine swing = Swing(-90); swing.Alive()) {
        co_await swing;
    }
    co_await self->swing;
    co_await EndOfFrame {};
    co_await Seconds{1'000};
    Log("if (co_await Swing(90))");  // while (co_await Swing(90))
    /* switch (co_await
       Swing(90)) */
    Log(R"x(if (co_await Swing(90)))x");
    co_awaited = 'c';
})fixture"),
        ElementsAre("2: awaited in the condition of `if`", "3: awaited in the condition of `while`",
                    "4: awaited in the condition of `switch`", "5: awaited in the condition of `while`",
                    "6: a temporary awaited, `[this] { return Swing(90); }()`",
                    "7: a temporary awaited, `Hinges{.names = names}`", "8: a temporary awaited, `Swing(90)`",
                    "9: a temporary awaited, `open ? Swing(90) : Swing(-90)`"));
}

TEST(CoroutinesTest, NoCodeAwaitsInAConditionOrAwaitsATemporary) {
    std::vector<std::string> faults;
    // The paths are relative, so the test has to run in the folder that holds all three; a missing
    // one throws.
    for (const char* folder : {"src", "tools", "tests"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream file(entry.path());
            std::stringstream source;
            source << file.rdbuf();
            for (const std::string& fault : MiscompiledAwaits(source.str()))
                faults.push_back(entry.path().string() + ":" + fault);
        }
    }
    EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace quoits
