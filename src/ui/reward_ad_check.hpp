#pragma once

namespace pawtel {

// Whether a rewarded advertisement can be shown now. When it cannot, the player is told to wait
// through the message tip, and the offer behind the button is left as it was.
bool RewardAdReadyOrTip();

}  // namespace pawtel
