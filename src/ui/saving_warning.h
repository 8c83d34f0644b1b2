#pragma once

namespace quoits::SavingWarning {

/// At each save: tells the player in the toast when their moves have stopped being saved, or when a reminder
/// is due, once nothing covers the toast.
void Check();
/// At the start of each level: a reminder is due while moves are not being saved.
void Remind();

}  // namespace quoits::SavingWarning
