/*
 * Times one message sent to ten registered listeners, and fails the run if sending it touched the
 * heap.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "alloc_counter.hpp"
#include "core/msg_scope.hpp"
#include "core/send.hpp"
#include "core/singleton.hpp"

namespace pawtel {
namespace {

class GoldListener {
  public:
    // Registers this object's own address, so a listener must not move afterwards; the benchmark
    // builds the array first and registers its elements in place.
    void Listen() { scope_.Register<&GoldListener::OnGoldChange>(SendType::GoldChange, this); }
    void OnGoldChange(double change, double cash) { total_ += change + cash; }
    double Total() const { return total_; }

  private:
    double total_ = 0.0;
    MsgScope scope_;
};

// The cash setter's message reaching a full screen of listeners; publishing must not allocate.
void BM_SendGoldChangeToTenListeners(benchmark::State& state) {
    SingletonRegistry::ResetForTest();
    std::array<GoldListener, 10> listeners;
    for (GoldListener& listener : listeners) {
        listener.Listen();
    }
    double cash = 0.0;
    // Read after registration, so that only allocations made while publishing are counted.
    const int64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        cash += 1.0;
        Send::SendMsg(SendType::GoldChange, 1.0, cash);
    }
    const int64_t allocations = HeapAllocationCount() - allocationsBefore;
    // Using a total keeps the compiler from dropping the listeners' work as unused.
    benchmark::DoNotOptimize(listeners[9].Total());
    state.counters["heap_allocs_per_publish"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Even one allocation over the whole run turns the result into an error.
    if (allocations != 0) {
        state.SkipWithError("publishing allocated on the heap");
    }
}
BENCHMARK(BM_SendGoldChangeToTenListeners);

}  // namespace
}  // namespace pawtel
