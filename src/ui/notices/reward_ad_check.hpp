#pragma once

#include <string_view>

namespace pawtel {

// Whether a rewarded advertisement of PLACEMENT can be shown now. When it cannot, the player is
// told why through the message tip (none loaded yet, or the placement's cap reached and when the
// next one comes), and the offer behind the button is left as it was.
bool RewardAdReadyOrTip(std::string_view placement);

}  // namespace pawtel
