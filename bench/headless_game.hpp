#pragma once

#include <functional>
#include <optional>

#include "app/game_assembly.hpp"
#include "core/game_loop.hpp"
#include "engine/services/log.hpp"
#include "engine/services/store.hpp"
#include "platform/headless/headless_backend.hpp"

namespace pawtel {

// The whole game booted headless to its main state on a memory store and the manual clock, with
// the shipped tables; the log goes nowhere. `prepareSave` runs on the loaded (empty) save before
// the boot, so a benchmark can start from any progress. Everything is torn down at destruction.
// With Wiring::ModelsOnly only the tables and the game's models start (wallet, progression,
// boosts, time away, factories, time): no window, no scene, so no listener of the HUD or the
// scene answers the models' messages. With Wiring::WithoutHotels the whole game runs but builds no
// hotel, as in a bot run.
class HeadlessGame {
  public:
    static constexpr double START_CLOCK = 1767225600.0;

    enum class Wiring { WholeGame, WithoutHotels, ModelsOnly };

    explicit HeadlessGame(const std::function<void()>& prepareSave = {}, Wiring wiring = Wiring::WholeGame);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    GameLoop& Loop() { return loop_; }
    ManualClock& Clock() { return clock_; }

  private:
    class SilentSink : public LogSink {
      public:
        void Write(LogLevel, std::string_view) override {}
    };

    SilentSink silent_;
    ScopedLogSink scopedSink_{&silent_};
    MemoryStore store_;
    ManualClock clock_{START_CLOCK};
    HeadlessBackend backend_;
    GameLoop loop_{backend_, &clock_, true};
    std::optional<GameAssembly> game_;
};

// Sets the stored level of every floor of the factories first..last (and the current world and
// factory), as a save that reached them would hold.
void SaveFloorLevels(int world, int firstFactory, int lastFactory, int level);

}  // namespace pawtel
