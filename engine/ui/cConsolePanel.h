#pragma once
// cConsolePanel: the debug console's own panel, a strip across the top of the
// screen named "DebugConsole". On the left the frame rate line with the
// profiler's lines under it, on the right the number of models drawn with the
// lines others add under it (see cDebugConsole::SetOverlayLine), and along
// the bottom the input box commands are typed into and, beside it, the reply
// line where a command may answer ("help" lists the commands). Its children
// are named by the panel rule: "DebugConsole_textbox_0" to 2 for the frame
// rate, the profiler's lines and the models drawn,
// "DebugConsole_editabletextbox_3" for the input box, "DebugConsole_textbox_4"
// for the reply and 5 for the added lines. Every text is left-aligned in the
// developer tools' 15-pixel font.
//
// The console builds it anew for every run of a state and destroys it at the
// run's end; a panel released behind its back (the GUI cleared) counts as
// gone, so the console never touches an element another screen reuses.

#include <cstdint>

#include "engine/ui/UIGeometry.h"

namespace Engine {

class cGUIManager;
class cUIEditableTextbox;
class cUIPanel;
class cUITextbox;

class cConsolePanel {
public:
    static constexpr const char* kName = "DebugConsole";
    static constexpr const char* kTextureSet = "panelTS";
    static constexpr UIVector2 kPosition{0.5f, 0.9f};
    static constexpr float kWidth = 1.1f;
    static constexpr float kHeight = 0.2f;

    // Makes the panel and its children, shown or hidden.
    void Build(cGUIManager& gui, bool visible);
    // Gives the panel and its children back to the GUI; nothing when it is gone.
    void Destroy(cGUIManager& gui);
    // True while the panel built last is still in use under its name.
    bool IsBuilt() const;
    void SetVisible(bool visible);

    cUITextbox* FrameRateText() const { return frameRateText; }
    cUITextbox* ProfileText() const { return profileText; }
    cUITextbox* ObjectsText() const { return objectsText; }
    cUIEditableTextbox* InputBox() const { return inputBox; }
    cUITextbox* ReplyText() const { return replyText; }
    cUITextbox* AddedLinesText() const { return addedLinesText; }

private:
    cUITextbox* AddText(const UIVector2& relative, float width, float height, uint32_t format);
    void Forget();

    cUIPanel* panel = nullptr;
    cUITextbox* frameRateText = nullptr;
    cUITextbox* profileText = nullptr;
    cUITextbox* objectsText = nullptr;
    cUIEditableTextbox* inputBox = nullptr;
    cUITextbox* replyText = nullptr;
    cUITextbox* addedLinesText = nullptr;
};

}  // namespace Engine
