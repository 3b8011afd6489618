/*
 * Lays out UTF-8 text as glyph positions inside a rectangle. Layout decodes the text into code
 * points, then BreakLines splits it into paragraphs at line feeds. WrapParagraph wraps each
 * paragraph at word boundaries when TF_WordBreak is set. Each line is then placed by the vertical
 * and horizontal alignment flags. Every width comes from the advance callback through AdvanceAt,
 * which alone sizes tabs. Blanks move the pen but are never emitted as glyphs.
 */
#include "engine/render/cTextLayout.h"

#include <algorithm>  // std::max

#include "engine/render/eTextFormat.h"

namespace Engine {

namespace {

constexpr uint32_t kLineFeed = '\n';
constexpr uint32_t kCarriageReturn = '\r';
constexpr uint32_t kTab = '\t';
constexpr uint32_t kSpace = ' ';
// Tab stops are this many space widths apart.
constexpr int32_t kTabColumns = 8;

bool IsBlank(uint32_t code) { return code == kSpace || code == kTab; }

// The length of the UTF-8 sequence that starts with lead, or 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
    // ASCII gives length 1, which DecodeSequence refuses, so DecodeUtf8 emits the byte itself.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The code point of a valid sequence of length bytes at text[i], or nothing.
bool DecodeSequence(const std::string& text, std::size_t i, int length, uint32_t& code) {
    if (length < 2 || i + length > text.size()) return false;
    // The lead keeps its payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07 for four.
    code = static_cast<unsigned char>(text[i]) & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // A byte that is not a continuation byte makes the whole sequence invalid.
        if ((next & 0xC0) != 0x80) return false;
        code = (code << 6) | (next & 0x3F);
    }
    return true;
}

}  // namespace

cTextLayout::cTextLayout(Advance advance_, int32_t line_height_)
    : advance(std::move(advance_)), line_height(line_height_) {}

std::vector<PlacedGlyph> cTextLayout::Layout(const std::string& text, const TextRect& rect, uint32_t format) const {
    const int32_t width = std::max(0, rect.right - rect.left);
    const int32_t height = std::max(0, rect.bottom - rect.top);
    const std::vector<Line> lines = BreakLines(DecodeUtf8(text), width, format);
    // The block height counts every line, including empty ones.
    const int32_t block_height = static_cast<int32_t>(lines.size()) * line_height;
    int32_t y = rect.top;
    // TF_Bottom wins over TF_VCenter; a block taller than the rectangle starts above its top.
    if (format & TF_Bottom) {
        y = rect.top + height - block_height;
    } else if (format & TF_VCenter) {
        // With a height of 100 and 3 lines of 20, the block is 60 and starts 20 below the top.
        y = rect.top + (height - block_height) / 2;
    }
    std::vector<PlacedGlyph> placed;
    for (const Line& line : lines) {
        const int32_t line_width = LineWidth(line, format);
        int32_t pen = 0;
        int32_t x = rect.left;
        // TF_Right wins over TF_Center, and the line width includes any blanks kept inside the
        // line.
        if (format & TF_Right) {
            x = rect.left + width - line_width;
        } else if (format & TF_Center) {
            x = rect.left + (width - line_width) / 2;
        }
        for (const uint32_t code : line) {
            if (!IsBlank(code)) placed.push_back({code, x + pen, y});
            pen += AdvanceAt(code, pen, format);
        }
        y += line_height;
    }
    return placed;
}

// TF_SingleLine leaves TF_ExpandTabs clear, so a tab measures one space width here.
int32_t cTextLayout::Width(const std::string& text) const { return LineWidth(DecodeUtf8(text), TF_SingleLine); }

std::vector<uint32_t> cTextLayout::DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        uint32_t code = 0;
        if (DecodeSequence(text, i, length, code)) {
            codes.push_back(code);
            i += length;
        } else {
            // A byte that starts no valid sequence becomes a code of its own byte value, and
            // decoding resumes at the next byte.
            codes.push_back(lead);
            ++i;
        }
    }
    return codes;
}

std::vector<cTextLayout::Line> cTextLayout::BreakLines(const std::vector<uint32_t>& codes, int32_t width,
                                                       uint32_t format) const {
    std::vector<Line> lines;
    Line paragraph;
    const bool single_line = (format & TF_SingleLine) != 0;
    for (const uint32_t code : codes) {
        // Carriage returns are dropped, so CR LF breaks a line once.
        if (code == kCarriageReturn) continue;
        if (code == kLineFeed && !single_line) {
            WrapParagraph(paragraph, width, format, lines);
            paragraph.clear();
            continue;
        }
        // In single-line mode a line feed becomes a space.
        paragraph.push_back(code == kLineFeed ? kSpace : code);
    }
    // The last paragraph is always wrapped, so empty text still gives one empty line.
    WrapParagraph(paragraph, width, format, lines);
    return lines;
}

void cTextLayout::WrapParagraph(const Line& paragraph, int32_t width, uint32_t format, std::vector<Line>& lines) const {
    // Without word breaking, or with no width to wrap to, the paragraph stays one line however
    // long.
    if (!(format & TF_WordBreak) || width <= 0) {
        lines.push_back(paragraph);
        return;
    }
    Line line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        std::size_t word_end = i;
        while (word_end < paragraph.size() && !IsBlank(paragraph[word_end])) ++word_end;
        std::size_t blank_end = word_end;
        while (blank_end < paragraph.size() && IsBlank(paragraph[blank_end])) ++blank_end;
        Line candidate = line;
        candidate.insert(candidate.end(), paragraph.begin() + i, paragraph.begin() + word_end);
        // The candidate is measured without the word's trailing blanks. A word is never broken,
        // and the first word on a line stays there even when it is wider than the rectangle.
        if (!line.empty() && LineWidth(candidate, format) > width) {
            while (!line.empty() && IsBlank(line.back())) line.pop_back();
            lines.push_back(line);
            // The new line starts with the word and its blanks; trailing blanks are trimmed only
            // when the line is emitted.
            line.assign(paragraph.begin() + i, paragraph.begin() + blank_end);
        } else {
            line.insert(line.end(), paragraph.begin() + i, paragraph.begin() + blank_end);
        }
        i = blank_end;
    }
    while (!line.empty() && IsBlank(line.back())) line.pop_back();
    lines.push_back(line);
}

int32_t cTextLayout::AdvanceAt(uint32_t code, int32_t pen, uint32_t format) const {
    if (code != kTab) return advance(code);
    if (!(format & TF_ExpandTabs)) return advance(kSpace);
    // The stop is at least 1, so the modulo never divides by zero when a space has no width.
    const int32_t stop = std::max(1, advance(kSpace) * kTabColumns);
    // With a space 6 wide the stop is 48, and a tab at pen 50 advances 46, to 96.
    return stop - pen % stop;
}

int32_t cTextLayout::LineWidth(const Line& line, uint32_t format) const {
    int32_t pen = 0;
    // Tabs are sized from the pen measured from the line start, as Layout does, so widths match
    // the placed glyphs.
    for (const uint32_t code : line) pen += AdvanceAt(code, pen, format);
    return pen;
}

}  // namespace Engine
