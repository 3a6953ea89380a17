#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

// What the progression windows add to the control helpers of ui_find.hpp. A control that a
// template lacks is nullptr and every helper skips it.

// sprite is "set/name"; an empty name leaves the image as it is.
inline void SetSprite(Image* image, std::string_view sprite) {
    if (image != nullptr && !sprite.empty() && image->sprite != sprite) {
        image->sprite.assign(sprite.data(), sprite.size());
    }
}

inline void SetFill(Image* image, float amount) {
    if (image != nullptr) {
        image->SetFillAmount(amount);
    }
}

// The text with "{0}", "{1}" … filled in.
inline std::string Format(std::string_view text, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    return MsgTipWindow::FormatTip(text, values);
}

}  // namespace pawtel
