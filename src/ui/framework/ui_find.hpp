#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/framework/control_lookup.hpp"
#include "ui/framework/price_mark.hpp"

namespace pawtel {

// The object at this path under root; nullptr when it is missing, which a window building its
// controls logs (control_lookup.hpp).
inline GameObject* FindObject(GameObject& root, std::string_view path) {
    GameObject* found = root.Find(path);
    if (found == nullptr) {
        ControlLookup::Missing(root, path, "");
    }
    return found;
}

// The component T on the object at this path under root; nullptr when either is missing, which a
// window building its controls logs.
template <class T>
T* FindControl(GameObject& root, std::string_view path) {
    GameObject* found = root.Find(path);
    T* control = found != nullptr ? found->GetComponent<T>() : nullptr;
    if (control == nullptr) {
        ControlLookup::Missing(root, path, found != nullptr ? T::TYPE_NAME : std::string_view());
    }
    return control;
}

// Replaces the button's listeners by this one action; a missing button is skipped.
inline void OnTap(Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->RemoveAllListeners();
        button->AddListener(std::move(action));
    }
}

inline void ClearTap(Button* button) {
    if (button != nullptr) {
        button->RemoveAllListeners();
    }
}

// Shows or hides the object of a control; a missing control is skipped.
template <class T>
void SetShown(T* control, bool shown) {
    if (control != nullptr) {
        control->gameObject()->SetActive(shown);
    }
}
inline void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}
// A button that cannot act now: its overlay says so and it takes no tap, so that a press is never
// taken for nothing.
inline void SetDisabled(Button* button, GameObject* overlay, bool disabled) {
    SetShown(overlay, disabled);
    if (button != nullptr) {
        button->SetInteractable(!disabled);
    }
}

// A price the wallet cannot pay now: the button turns grey and striped and still takes the tap,
// whose answer says what is missing; one it pays carries a check mark. Called every frame by the
// windows that show prices, so it follows the wallet live; it changes the look only when
// affordability changes.
inline void SetAffordable(Button* button, bool affordable) {
    if (button == nullptr) {
        return;
    }
    if (button->dimmedSprite.empty()) {
        button->dimmedSprite = PriceMark::SHORT_SPRITE;
    }
    button->SetDimmed(!affordable);
    PriceMark::Show(button, affordable);
}

template <class T>
bool IsShown(const T* control) {
    return control != nullptr && control->gameObject()->ActiveSelf();
}
inline bool IsShown(const GameObject* object) {
    return object != nullptr && object->ActiveSelf();
}

// Sets the text only when it differs, so a steady frame rewrites nothing.
inline void SetText(Text* control, std::string_view text) {
    if (control != nullptr && control->text != text) {
        control->text.assign(text.data(), text.size());
    }
}

}  // namespace pawtel
