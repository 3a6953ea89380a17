/*
 * Answers every screenshot request with an error line and false, as nothing is drawn.
 */
#include "platform/headless/headless_backend.hpp"

#include "engine/services/log.hpp"

namespace pawtel {

bool HeadlessBackend::WriteScreenshot(const std::string& path) {
    Log::ErrorF("screenshot {} needs a window: the headless backend draws nothing", path);
    return false;
}

}  // namespace pawtel
