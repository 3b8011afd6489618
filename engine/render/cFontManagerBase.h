#pragma once
// cFontManagerBase: the device-neutral part of every font manager: the list
// of fonts made (face, bold, italic), the conversion of rectangles and
// colours, and the font side of a device reset. A device layer derives from
// it and supplies the device fonts and the drawing.
//
// The manager registers itself in the fonts stage of cDeviceResetOrder. On a
// reset it releases every device font but keeps the list, and afterwards
// makes every font of the list again, so each font index keeps naming the
// same font.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/cTextLayout.h"
#include "engine/render/iDeviceResetListener.h"
#include "engine/render/iFontManager.h"

namespace Engine {

class cFontManagerBase : public iFontManager, public iDeviceResetListener {
public:
    // The face, height and weight of one font.
    struct FontDesc {
        std::string face;
        bool bold = false;
        bool italic = false;
        int32_t height = 15;  // pixels a line takes
    };

    // The default font every manager makes first.
    static constexpr const char* kDefaultFace = "helvetica";
    // Font height in pixels.
    static constexpr int32_t kFontHeight = 15;
    static constexpr int32_t kMaxFontHeight = 256;

    ~cFontManagerBase() override;

    int32_t CreateFont(const std::string& face, bool bold, bool italic) override;
    // Heights outside 1 to kMaxFontHeight are logged and refused (-1).
    int32_t CreateSizedFont(const std::string& face, bool bold, bool italic, int32_t height) override;
    void DrawTextInRect(const std::string& text, const Vector4& rectangle, uint32_t format, const ColorRGBA& colour,
                        int32_t font) override;
    void DrawTextAt(const std::string& text, int32_t x, int32_t y, const ColorRGBA& colour, int32_t font) override;
    // Measured with the device font's advances; while the device fonts are
    // released, estimated from the font's height (EstimatedAdvance a character).
    int32_t TextWidth(const std::string& text, int32_t font) const override;
    void OnDeviceLost() override;
    void OnDeviceReset() override;
    int32_t GetFontCount() const override { return static_cast<int32_t>(fonts.size()); }

    // The font of an index; the index must be below GetFontCount.
    const FontDesc& Font(int32_t index) const;
    // False between OnDeviceLost and OnDeviceReset.
    bool DeviceFontsLive() const { return device_fonts_live; }

    // A rectangle (left, bottom, right, top) with the origin at the bottom
    // left, in a back buffer of the given height, as a top-left-origin
    // rectangle, every edge truncated to an integer.
    static TextRect ToTopLeft(const Vector4& rectangle, int32_t height);
    // How far a character of a font of the height is taken to move the pen
    // where no device font can say: 0.6 of the line, about the bold face's
    // widest letters, so an estimated text is never narrower than the drawn one.
    static int32_t EstimatedAdvance(int32_t height);
    // The estimated width of text as one line in a font of the height.
    static int32_t EstimatedWidth(const std::string& text, int32_t height);

protected:
    cFontManagerBase();

    // Makes the device font of an index; false when the device cannot.
    virtual bool DeviceCreateFont(int32_t index, const FontDesc& desc) = 0;
    // Releases every device font.
    virtual void DeviceReleaseFonts() = 0;
    // How far a character moves the pen in a live font.
    virtual int32_t DeviceAdvance(int32_t font, uint32_t code) const = 0;
    // Draws text with a live font, colour packed as 0xAARRGGBB.
    virtual void DeviceDrawText(int32_t font, const std::string& text, const TextRect& rect, uint32_t format,
                                uint32_t colour) = 0;

    // Makes the default font; derived constructors call it once their device is ready.
    void CreateDefaultFont();

private:
    // The draw shared by both operations; a bad font index is logged and skipped.
    void Draw(const std::string& text, const TextRect& rect, uint32_t format, const ColorRGBA& colour, int32_t font);

    std::vector<FontDesc> fonts;
    bool device_fonts_live = true;
};

}  // namespace Engine
