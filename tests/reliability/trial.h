#pragma once

#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/base/error.h"
#include "engine/ports/random.h"
#include "foundation/collections.h"
#include "puzzle/board.h"

// What the three trials of reliability share. Each is short by default, and environment variables make it as
// long as one likes:
//
//     QUOITS_MONKEY_FRAMES=1000000 build-sanitize/game_tests --gtest_filter='MonkeyTest.*'
//     QUOITS_KILLS=1000 build/game_tests --gtest_filter='KillTest.*'
//     QUOITS_MUTATIONS=100000 build-sanitize/game_tests --gtest_filter='MutationTest.*'
//
// A trial takes one seed after the other, from QUOITS_SEED on, and a failure names the seed that repeats it.

namespace quoits {

/// The whole number in that environment variable.
int TrialSetting(const char* variable, int byDefault);
int FirstSeed();

/// A trial's own source of chance, apart from the game's.
class Dice : public RandomGenerator {
public:
    using RandomGenerator::RandomGenerator;

    int Below(int limit) { return Range(0, limit); }
    bool OneIn(int odds) { return Below(odds) == 0; }
    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Below(static_cast<int>(std::size(list))));
    }
};

/// Tells the way to a win. It searches once for each start, and knows only the boards along those solutions.
class Coach {
public:
    Coach();

    /// False for a board that cannot be won.
    bool Study(const puzzle::Towers& start);
    /// None for a board that is off the way, or won. Empty towers at the end do not count.
    std::optional<puzzle::Move> NextMove(puzzle::Towers towers) const;

private:
    std::map<puzzle::Towers, puzzle::Move> _moves;
};

/// Counts what a trial has come across, to show that it did not idle.
class Tally {
public:
    /// Prints the counts.
    ~Tally();

    int& operator[](const std::string& what) { return _counts[what]; }

private:
    std::map<std::string, int> _counts;
};

}  // namespace quoits
