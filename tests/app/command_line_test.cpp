/*
 * Checks how the program answers its command line: no status means play, 0 an answer on standard
 * output, 2 a refusal on standard error and 1 an answer that could not be written. Ask runs one
 * argument list against string streams and returns the status with both texts, which the tables of
 * cases are compared with.
 */
#include "app/command_line.h"

#include <sstream>

#include <gmock/gmock.h>

namespace quoits {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Answered {
    std::optional<int> status;
    std::string out;
    std::string errors;
};

Answered Ask(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream errors;
    const std::optional<int> status = AnswerCommandLine(arguments, "1.2.3", out, errors);
    return {status, out.str(), errors.str()};
}

TEST(CommandLineTest, NothingToAnswerPlays) {
    // A lone -- ends the options with no argument after it, so it counts as an empty command line.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"--"}}) {
        const Answered answered = Ask(arguments);
        EXPECT_EQ(answered.status, std::nullopt);
        EXPECT_THAT(answered.out, IsEmpty());
        EXPECT_THAT(answered.errors, IsEmpty());
    }
}

TEST(CommandLineTest, HelpAndVersionAnswerOnStandardOutput) {
    const struct {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"--help"}, "Usage: quoits [--help | --version]\n"},
        {{"-h"}, "Usage: quoits [--help | --version]\n"},
        {{"--version"}, "quoits 1.2.3\n"},
        // The first option decides, as it would with getopt.
        {{"--version", "--help"}, "quoits 1.2.3\n"},
        {{"--help", "--bogus"}, "Usage: quoits"},
    };
    for (const auto& [arguments, out] : cases) {
        SCOPED_TRACE(arguments.front());
        const Answered answered = Ask(arguments);
        EXPECT_EQ(answered.status, 0);
        EXPECT_THAT(answered.out, StartsWith(out));
        EXPECT_THAT(answered.errors, IsEmpty());
    }
    // The table compares only the start of the output, so this makes sure that nothing follows the
    // version.
    EXPECT_EQ(Ask({"--version"}).out, "quoits 1.2.3\n");
}

TEST(CommandLineTest, AnythingElseIsRefusedWithTheUsageOnStandardError) {
    // An option must match whole, so -hv is not read as -h and -v. A lone - and an empty string
    // count as arguments, and so does --help once -- has ended the options.
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"--bogus"}, "quoits: unknown option '--bogus'\n"},
        {{"-v"}, "quoits: unknown option '-v'\n"},
        {{"--help=all"}, "quoits: unknown option '--help=all'\n"},
        {{"-hv"}, "quoits: unknown option '-hv'\n"},
        {{"--bogus", "--help"}, "quoits: unknown option '--bogus'\n"},
        {{"level.json"}, "quoits: unexpected argument 'level.json'\n"},
        {{"-"}, "quoits: unexpected argument '-'\n"},
        {{""}, "quoits: unexpected argument ''\n"},
        {{"--", "--help"}, "quoits: unexpected argument '--help'\n"},
    };
    for (const auto& [arguments, said] : cases) {
        SCOPED_TRACE(said);
        const Answered answered = Ask(arguments);
        EXPECT_EQ(answered.status, 2);
        EXPECT_THAT(answered.out, IsEmpty());
        // Ask returns the help text in out, so the refusal must be its own line followed by
        // exactly that text.
        EXPECT_EQ(answered.errors, said + Ask({"--help"}).out);
    }
}

TEST(CommandLineTest, AnAnswerThatCannotBeWrittenFails) {
    // A stream without a buffer starts in a bad state, so each write to it fails.
    std::ostream closed(nullptr);
    std::ostringstream errors;
    EXPECT_EQ(AnswerCommandLine({"--version"}, "1.2.3", closed, errors), 1);
    EXPECT_THAT(errors.str(), HasSubstr("could not be written"));
}

}  // namespace
}  // namespace quoits
