#pragma once

namespace pawtel::testing {

// Makes this process kill itself (SIGKILL) just before its n-th change to an SQLite file: a write,
// a sync, a truncation or a deletion, counted from this call on. A crash test forks a child, sets
// its kill point from a seeded choice and lets it work: the kill comes at the same step of the same
// work on every run, where a timer would land wherever the machine's load put it.
void KillAtSqliteFileChange(int n);

// Counts this process's changes to SQLite files from this call on, killing at none of them: the
// number of steps a piece of work has, to seed kill points among.
void CountSqliteFileChanges();
int SqliteFileChangesCounted();

}  // namespace pawtel::testing
