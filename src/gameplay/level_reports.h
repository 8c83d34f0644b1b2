#pragma once

namespace quoits {

/// What analytics and attribution are told of the levels. Indexes count from 0, and the reports give numbers
/// from 1.
namespace LevelReports {

/// Each start of play, the first of a run or not.
void GameStarted();
void LevelStarted(int index);
void LevelWon(int index);

}  // namespace LevelReports

}  // namespace quoits
