/*
 * Deals random boards and runs a play function once per seed; a tally shared with that function
 * shows afterwards whether the expected events were reached.
 */
#include "game_support/random_games.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include <gtest/gtest.h>

#include "puzzle/deal.h"

namespace quoits {

int OracleSeeds() {
    const char* seeds = std::getenv("QUOITS_ORACLE_SEEDS");
    return seeds ? std::atoi(seeds) : 40;
}

puzzle::Towers DealAtRandom(RandomGenerator& dice) {
    std::vector colours{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    puzzle::Shuffle(colours, dice);
    colours.resize(dice.Range(2, 7));
    const auto shape = static_cast<puzzle::Shape>(dice.Range(0, 4));
    return puzzle::Deal(colours, shape, dice).ToTowers();
}

void PlayEachSeed(int seeds, const std::function<void(int)>& play, std::map<std::string, int>& tally,
                  std::initializer_list<const char*> happened) {
    // HasFailure also sees failures made inside play, so the run stops after the first bad seed,
    // which the trace names.
    for (int seed = 1; seed <= seeds && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        play(seed);
    }
    for (const auto& [what, count] : tally) std::cout << "    " << count << " " << what << "\n";
    // Indexing adds a zero for a missing name, so an event that never came fails here.
    for (const char* what : happened) EXPECT_GT(tally[what], 0) << what;
}

}  // namespace quoits
