/*
 * Draws the canvases and turns pointer, wheel and key input into button clicks and list scrolling.
 * DrawNode and HitNode walk the same tree with the same layout, one painting and the other keeping
 * the last match, so a press finds what was painted on top. PointerDown picks a button and a list
 * from one raycast, PointerMove decides whether the gesture is a drag, and PointerUp clicks if the
 * press survived. The controls are held as raw pointers between these calls, so a control that
 * goes away has to be dropped through Forget.
 */
#include "engine/ui/ui_system.hpp"

#include "engine/services/missing_hook.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace pawtel {
namespace {

// Drawing and hit testing both ask this, so a child cut off on screen cannot catch the pointer
// there either.
bool ClipsChildren(const GameObject& node) {
    return node.GetComponent<Mask>() != nullptr || node.GetComponent<ScrollList>() != nullptr;
}

// A child with a canvas of its own is drawn and hit in its own canvas's turn.
bool StartsOwnCanvas(const GameObject& child) {
    return child.GetComponent<Canvas>() != nullptr;
}

// Where a node is drawn, given where it is laid out: a held button is drawn pressed down.
UiSpace DrawnSpace(const UiSpace& laidOut, const GameObject& node) {
    const Button* button = node.GetComponent<Button>();
    const float press = button != nullptr ? button->PressScale() : 1.0f;
    return press == 1.0f ? laidOut : laidOut.ScaledAboutCentre(press);
}

// Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
float DrawnAlpha(float parentAlpha, const GameObject& node) {
    const CanvasGroup* group = node.GetComponent<CanvasGroup>();
    return group != nullptr ? parentAlpha * group->alpha : parentAlpha;
}

void DrawNode(Renderer& renderer, const Canvas& canvas, const GameObject& node, const UiSpace& laidOut,
              float alpha) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    alpha = DrawnAlpha(alpha, node);
    // Opacity is only ever multiplied on the way down, so nothing below a group at 0 could show
    // and the whole branch is skipped.
    if (alpha <= 0.0f) {
        return;
    }
    // Children are laid out from the drawn space, not the laid-out one, so a held button's label
    // shrinks with it.
    const UiSpace space = DrawnSpace(laidOut, node);
    const UiDrawState state{canvas, space, alpha};
    for (const auto& component : node.Components()) {
        if (const auto* graphic = dynamic_cast<const UiGraphic*>(component.get());
            graphic != nullptr && graphic->IsEnabled()) {
            graphic->Draw(renderer, state);
        }
    }
    // The scissor goes on after the node's own graphics, so it cuts only the children. Each push
    // needs its pop below, or the clip would leak onto the siblings drawn next.
    const bool clip = ClipsChildren(node);
    if (clip) {
        renderer.PushScissor(state.ScreenRect());
    }
    for (const auto& child : node.Children()) {
        if (!StartsOwnCanvas(*child)) {
            DrawNode(renderer, canvas, *child, UiLayout::ChildSpace(space, *child), alpha);
        }
    }
    if (clip) {
        renderer.PopScissor();
    }
}

// Keeps the last graphic hit in walking order, which is the one drawn on top.
void HitNode(GameObject& node, const UiSpace& space, glm::vec2 point, bool clipped, GameObject*& hit) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    // A group that lets the pointer through takes its whole branch out of the test, not just its
    // own node.
    if (const CanvasGroup* group = node.GetComponent<CanvasGroup>();
        group != nullptr && !group->blocksRaycasts) {
        return;
    }
    // This is the laid-out rectangle without the press scale, so a held button does not shrink
    // away from a pointer near its edge.
    const bool inside = space.CanvasRect().Contains(point);
    if (inside && !clipped) {
        for (const auto& component : node.Components()) {
            const auto* graphic = dynamic_cast<const UiGraphic*>(component.get());
            if (graphic != nullptr && graphic->IsEnabled() && graphic->raycastTarget) {
                hit = &node;
                break;
            }
        }
    }
    // A point outside a clipping node rules out everything below it, but the walk goes on. Outside
    // a node that does not clip, children that stick out can still be hit.
    const bool childClipped = clipped || (!inside && ClipsChildren(node));
    for (const auto& child : node.Children()) {
        if (!StartsOwnCanvas(*child)) {
            HitNode(*child, UiLayout::ChildSpace(space, *child), point, childClipped, hit);
        }
    }
}

// The search starts at the node itself and ends at the first canvas, whose own components are
// still looked at. A null start gives nullptr, so a raycast that missed can be passed straight in.
template <class T>
T* NearestAbove(GameObject* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
        if (node->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

}  // namespace

UiSystem& UiSystem::Instance() {
    static UiSystem system;
    return system;
}

void UiSystem::Draw(Renderer& renderer) {
    renderer_ = &renderer;
    UiScreen::SetSize(renderer.ViewportPixels());
    Canvas::Sorted(drawOrder_);
    for (const Canvas* canvas : drawOrder_) {
        const UiSpace space = UiLayout::CanvasSpace(*canvas);
        DrawNode(renderer, *canvas, *canvas->gameObject(), space, 1.0f);
    }
}

GameObject* UiSystem::Raycast(glm::vec2 screenPixels) const {
    Canvas::Sorted(hitOrder_);
    // Canvases are tried from the topmost down and the first hit ends the search, so a lower
    // canvas cannot take a press from one above it.
    for (auto canvas = hitOrder_.rbegin(); canvas != hitOrder_.rend(); ++canvas) {
        GameObject* hit = nullptr;
        HitNode(*(*canvas)->gameObject(), UiLayout::CanvasSpace(**canvas),
                (*canvas)->ScreenToCanvas(screenPixels), false, hit);
        if (hit != nullptr) {
            return hit;
        }
    }
    return nullptr;
}

Button* UiSystem::ButtonAt(glm::vec2 screenPixels) const {
    return NearestAbove<Button>(Raycast(screenPixels));
}

std::optional<UiDrawn> UiSystem::DrawnOf(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return UiDrawn{UiLayout::CanvasSpace(*canvas), 1.0f};
    }
    if (object.Parent() == nullptr) {
        return std::nullopt;
    }
    // The recursion climbs to the nearest canvas, then applies each level's layout, press scale
    // and opacity on the way back down.
    const std::optional<UiDrawn> parent = DrawnOf(*object.Parent());
    if (!parent) {
        return std::nullopt;
    }
    return UiDrawn{DrawnSpace(UiLayout::ChildSpace(parent->space, object), object),
                   DrawnAlpha(parent->alpha, object)};
}

std::optional<glm::vec2> UiSystem::ScreenCenterOf(const GameObject& object) {
    const Canvas* canvas = UiLayout::CanvasOf(object);
    const std::optional<UiSpace> space = UiLayout::SpaceOf(object);
    if (canvas == nullptr || !space) {
        return std::nullopt;
    }
    return canvas->CanvasToScreen(space->CanvasRect().Center());
}

glm::vec2 UiSystem::WorldToScreen(glm::vec3 world) const {
    if (!worldToScreen_) {
        ReportMissingHook("UiSystem: the world's projection onto the screen");
        return glm::vec2(UiScreen::Size()) * 0.5f;
    }
    return worldToScreen_(world);
}

bool UiSystem::PointerDown(glm::vec2 screenPixels) {
    GameObject* hit = Raycast(screenPixels);
    down_ = true;
    dragging_ = false;
    downAt_ = lastAt_ = screenPixels;
    // A button inside a list arms both the press and the list; PointerMove settles which one gets
    // the gesture.
    pressed_ = NearestAbove<Button>(hit);
    // A disabled button is not pressed, yet the hit still returns true, so the press does not fall
    // through to the scene.
    if (pressed_ != nullptr && !pressed_->IsInteractableInHierarchy()) {
        pressed_ = nullptr;
    }
    if (pressed_ != nullptr) {
        pressed_->SetPressed(true);
    }
    dragList_ = NearestAbove<ScrollList>(hit);
    return hit != nullptr;
}

void UiSystem::PointerMove(glm::vec2 screenPixels) {
    if (!down_) {
        lastAt_ = screenPixels;
        return;
    }
    // Distance is taken from where the press began, so slow movement adds up: 11 pixels away is
    // still a press, 12 starts the drag.
    if (dragList_ != nullptr && !dragging_ && glm::length(screenPixels - downAt_) >= DRAG_THRESHOLD) {
        dragging_ = true;
        if (pressed_ != nullptr) {
            pressed_->SetPressed(false);
            pressed_ = nullptr;
        }
    }
    if (dragging_ && dragList_ != nullptr) {
        if (const Canvas* canvas = UiLayout::CanvasOf(*dragList_->gameObject())) {
            // Both points are converted before subtracting, which gives the step in canvas units.
            // lastAt_ follows every move, so the first drag step covers the latest move only, not
            // the whole threshold.
            const glm::vec2 delta = canvas->ScreenToCanvas(screenPixels) - canvas->ScreenToCanvas(lastAt_);
            dragList_->OnDrag(delta);
        }
    }
    lastAt_ = screenPixels;
}

void UiSystem::PointerUp(glm::vec2 screenPixels) {
    // The last stretch counts as a move first, so letting go far away over a list becomes a drag
    // and cancels the click.
    PointerMove(screenPixels);
    Button* released = pressed_;
    // The pointer state is cleared before Click runs, so a handler that starts another press or
    // removes the button finds no press under way.
    pressed_ = nullptr;
    dragList_ = nullptr;
    down_ = false;
    dragging_ = false;
    if (released == nullptr) {
        return;
    }
    released->SetPressed(false);
    // The hit may be a child of the button, such as its label. Without a list under the press, the
    // pointer may wander off and come back and still click.
    if (released->IsInteractableInHierarchy() && IsAtOrBelow(Raycast(screenPixels), released->gameObject())) {
        lastClicked_ = released;
        ++clickCount_;
        released->Click();
    }
}

bool UiSystem::Wheel(glm::vec2 screenPixels, float notches) {
    ScrollList* list = NearestAbove<ScrollList>(Raycast(screenPixels));
    if (list == nullptr) {
        return false;
    }
    list->OnWheel(notches);
    return true;
}

bool UiSystem::KeyPress(Button& button) {
    // One press at a time: a pointer press or an earlier key press that is still held makes this
    // one fail.
    if (!button.IsInteractableInHierarchy() || pressed_ != nullptr || keyPressed_ != nullptr) {
        return false;
    }
    button.SetPressed(true);
    keyPressed_ = &button;
    return true;
}

void UiSystem::ReleaseKeyPress() {
    Button* released = keyPressed_;
    keyPressed_ = nullptr;
    if (released == nullptr) {
        return;
    }
    released->SetPressed(false);
    // Checked again because the button may have been disabled since KeyPress; it is then let go
    // without a click.
    if (released->IsInteractableInHierarchy()) {
        lastClicked_ = released;
        ++clickCount_;
        released->Click();
    }
}

// Without this a later release would call into a button that is gone. lastClicked_ can stay, as it
// is only compared.
void UiSystem::Forget(const Button* button) {
    if (pressed_ == button) {
        pressed_ = nullptr;
    }
    if (keyPressed_ == button) {
        keyPressed_ = nullptr;
    }
}

void UiSystem::Forget(const ScrollList* list) {
    // dragging_ may stay true here, which is why PointerMove tests dragList_ again before it
    // scrolls.
    if (dragList_ == list) {
        dragList_ = nullptr;
    }
}

void UiSystem::ResetForTest() {
    *this = UiSystem();
}

}  // namespace pawtel
