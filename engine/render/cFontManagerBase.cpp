#include "engine/render/cFontManagerBase.h"

#include <algorithm>
#include <cassert>

#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "engine/render/DeviceColour.h"
#include "engine/render/cDeviceResetOrder.h"
#include "engine/render/eTextFormat.h"

namespace Engine {

cFontManagerBase::cFontManagerBase() { cDeviceResetOrder::Instance().Register(eDeviceResetStage::Fonts, this); }

cFontManagerBase::~cFontManagerBase() {
    if (cDeviceResetOrder::Exists()) cDeviceResetOrder::Instance().Unregister(this);
}

int32_t cFontManagerBase::CreateFont(const std::string& face, bool bold, bool italic) {
    return CreateSizedFont(face, bold, italic, kFontHeight);
}

int32_t cFontManagerBase::CreateSizedFont(const std::string& face, bool bold, bool italic, int32_t height) {
    if (height < 1 || height > kMaxFontHeight) {
        LogError("a font " + std::to_string(height) + " pixels high cannot be made");
        return -1;
    }
    const FontDesc desc{face, bold, italic, height};
    const auto index = static_cast<int32_t>(fonts.size());
    // While the device fonts are released, the font is only listed; the reset makes it with the others.
    if (device_fonts_live && !DeviceCreateFont(index, desc)) {
        LogError("the font \"" + face + "\" could not be made");
        return -1;
    }
    fonts.push_back(desc);
    return index;
}

void cFontManagerBase::DrawTextInRect(const std::string& text, const Vector4& rectangle, uint32_t format,
                                      const ColorRGBA& colour, int32_t font) {
    Draw(text, ToTopLeft(rectangle, cWindow::Instance().Height()), format, colour, font);
}

void cFontManagerBase::DrawTextAt(const std::string& text, int32_t x, int32_t y, const ColorRGBA& colour,
                                  int32_t font) {
    // Right and bottom 0 with no flags would clip the text away entirely; the
    // text is meant to show from (x, y), so it is drawn unclipped.
    Draw(text, TextRect{x, y, 0, 0}, TF_NoClip, colour, font);
}

int32_t cFontManagerBase::TextWidth(const std::string& text, int32_t font) const {
    if (font < 0 || font >= GetFontCount()) return 0;
    const int32_t height = Font(font).height;
    if (!device_fonts_live) return EstimatedWidth(text, height);
    const cTextLayout layout([this, font](uint32_t code) { return DeviceAdvance(font, code); }, height);
    return layout.Width(text);
}

int32_t cFontManagerBase::EstimatedAdvance(int32_t height) { return (height * 3 + 4) / 5; }

int32_t cFontManagerBase::EstimatedWidth(const std::string& text, int32_t height) {
    return EstimatedAdvance(height) * static_cast<int32_t>(cTextLayout::DecodeUtf8(text).size());
}

void cFontManagerBase::OnDeviceLost() {
    if (!device_fonts_live) return;
    DeviceReleaseFonts();
    device_fonts_live = false;
}

void cFontManagerBase::OnDeviceReset() {
    if (device_fonts_live) return;
    device_fonts_live = true;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (!DeviceCreateFont(static_cast<int32_t>(i), fonts[i])) {
            LogError("the font \"" + fonts[i].face + "\" could not be made again after the device reset");
        }
    }
}

const cFontManagerBase::FontDesc& cFontManagerBase::Font(int32_t index) const {
    assert(index >= 0 && index < GetFontCount() && "font index must name a font made by this manager");
    return fonts[static_cast<std::size_t>(index)];
}

namespace {

// Far beyond any screen, and exactly representable as a float.
constexpr float kFarthestPixel = 16777216.0f;

// A coordinate truncated to a whole pixel. A layout may hold any number, even
// one no integer can hold; it is clamped first (NaN goes to 0), so the
// conversion stays defined and the text simply lands off screen.
int32_t ToPixel(float coordinate) {
    if (!(coordinate == coordinate)) return 0;
    return static_cast<int32_t>(std::clamp(coordinate, -kFarthestPixel, kFarthestPixel));
}

}  // namespace

TextRect cFontManagerBase::ToTopLeft(const Vector4& rectangle, int32_t height) {
    const auto h = static_cast<float>(height);
    return {ToPixel(rectangle.x), ToPixel(h - rectangle.w), ToPixel(rectangle.z), ToPixel(h - rectangle.y)};
}

void cFontManagerBase::CreateDefaultFont() { CreateFont(kDefaultFace, true, false); }

void cFontManagerBase::Draw(const std::string& text, const TextRect& rect, uint32_t format, const ColorRGBA& colour,
                            int32_t font) {
    if (font < 0 || font >= GetFontCount()) {
        LogError("text drawn with font " + std::to_string(font) + ", which does not exist; it is skipped");
        return;
    }
    if (!device_fonts_live || text.empty() || (format & TF_CalcRect)) return;
    DeviceDrawText(font, text, rect, format, PackDeviceColour(colour));
}

}  // namespace Engine
