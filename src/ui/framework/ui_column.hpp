#pragma once

namespace pawtel {

class GameObject;

// The left column of the HUD has no layout component: its entries are stacked top-down here.
class UiColumn {
  public:
    // Places the active children of parent one under the other from its top edge, each
    // (its height + spacing) below the previous, and returns the height they take. Children
    // need a RectTransform anchored to the top; others are skipped.
    static float Stack(GameObject& parent, float spacing);
    // Sets the height of the object's rectangle.
    static void SetHeight(GameObject& object, float height);
    // Stacks the column's entries, fits its height to them and stacks the column's parent again,
    // so that what sits below the column follows its new height.
    static void Restack(GameObject& column, float spacing);
};

}  // namespace pawtel
