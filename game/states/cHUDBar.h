#pragma once
// cHUDBar: a bar of the HUD showing a share from 0 to 1: the layout's element
// keeps its left end and height and loses width from the right as the share
// falls. A layout without the element shows nothing and breaks nothing.

#include <string>

namespace Engine {
class cUIElementBase;
}

namespace Game {

class cHUDBar {
public:
    // Finds the named element of the loaded layout and notes its full width
    // and place; false when the layout has none.
    bool Find(const std::string& name);
    void Forget();
    // Shows share (0 to 1, held within) of the full bar.
    void Show(float share);

    // amount out of full, within 0 to 1; 0 when full is not above 0 or either is not a number.
    static float Share(float amount, float full);

    Engine::cUIElementBase* Element() const { return element; }

private:
    Engine::cUIElementBase* element = nullptr;
    float full_x = 0.0f;
    float full_width = 0.0f;
};

}  // namespace Game
