/*
 * Counts waitTime down by frame time until it reaches zero or less.
 */
#include "ads/wait_log_event.hpp"

namespace pawtel {

void WaitLogEvent::Update(float deltaSeconds) {
    if (waitTime > 0.0f) {
        waitTime -= deltaSeconds;
    }
}

}  // namespace pawtel
