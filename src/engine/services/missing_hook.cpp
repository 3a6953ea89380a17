#include "engine/services/missing_hook.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/services/log.hpp"

namespace pawtel {

void ReportMissingHook(std::string_view name) {
    Log::ErrorF("{} was never installed", name);
#ifndef NDEBUG
    // Straight to standard error too: the log sink in place may keep its lines in memory.
    std::fprintf(stderr, "%.*s was never installed: stopping\n", static_cast<int>(name.size()), name.data());
    std::abort();
#endif
}

}  // namespace pawtel
