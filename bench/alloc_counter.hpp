#pragma once

#include <cstdint>

namespace pawtel {

// Counts every heap allocation of the benchmark program: alloc_counter.cpp replaces the global
// operator new, so no other benchmark file may replace it again. Read the count before and after
// the timed loop and report the difference.
int64_t HeapAllocationCount();

}  // namespace pawtel
