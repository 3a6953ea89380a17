#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/services/store.hpp"

namespace pawtel {

// The one judge of every value that comes into the game from outside: the store at start, an
// imported file, a backup brought back. Each key of the catalogue has a form and a range taken
// from the reference tables, which must be loaded:
//
//   form   | readable when                       | in range when                   | else it becomes
//   -------|-------------------------------------|---------------------------------|------------------
//   int    | a whole decimal that fits 32 bits   | within the key's bounds         | the nearer bound
//   id     | the same                            | a record of its table (or 0)    | the default
//   bool   | the same                            | 0 or 1                          | 0 (it reads false)
//   money  | a decimal giving a finite double    | whole and not negative          | 0, or rounded
//   stamp  | a whole decimal that fits 64 bits   | 0, or within 50 years of now    | now
//   name   | one of the names of its kind        | always                          | the default
//
// Levels are 0..25, prestige 0..the floor's place in its hotel, CEO levels 0..5, research levels
// 0..the record's maximum, counts 0 or more; the hotel on show lies in the current world, and a
// floor below an open floor of its hotel is open (level 1 at least). Keys
// outside the catalogue are not judged here (the `check` command names them). A value that is
// not readable is damage, not a choice: the caller may find a good one elsewhere (a backup)
// before it falls back to what `becomes` says.
class SaveValidator {
  public:
    static constexpr int64_t STAMP_WINDOW_SECONDS = 1577880000;  // 50 years of 365.25 days

    struct Finding {
        std::string key;
        std::string value;
        StoreKind kind = StoreKind::Text;
        std::string becomes;
        // Not readable as its form at all (else readable but out of range).
        bool unreadable = false;
        std::string reason;

        // "Gold holds "-5" (below 0); it becomes "0"".
        std::string Describe() const;
    };

    // Every value of the entries that breaks its key's rule, in the entries' order.
    static std::vector<Finding> Check(std::span<const StoreEntry> entries, int64_t now);
    // Replaces each value named by a finding with what it becomes; the findings.
    static std::vector<Finding> Correct(std::vector<StoreEntry>& entries, int64_t now);
};

}  // namespace pawtel
