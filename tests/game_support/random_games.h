#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/ports/random.h"
#include "puzzle/board.h"

/// What the tests that play random games beside an oracle share.
namespace quoits {

/// How many games a test plays: `QUOITS_ORACLE_SEEDS`, or 40.
int OracleSeeds();
/// Two to six colours picked at random, dealt in a shape picked at random.
puzzle::Towers DealAtRandom(RandomGenerator& dice);
/// Plays the games of the seeds from 1 to `seeds`, until one fails. Then it prints the tally of what happened
/// and expects each of `happened` to be in it.
void PlayEachSeed(int seeds, const std::function<void(int)>& play, std::map<std::string, int>& tally,
                  std::initializer_list<const char*> happened);

}  // namespace quoits
