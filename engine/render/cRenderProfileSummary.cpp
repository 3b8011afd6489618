/*
 * Turns frame profiles into a median frame and into text. Median takes each field's median over
 * the kept frames, pass by pass. Table lays out one row per pass plus a frame total, and Brief
 * gives three lines. An empty GPU figure prints as "off", "-" or "n/a", depending on whether
 * measuring was on and whether the driver can measure it.
 */
#include "engine/render/cRenderProfileSummary.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace Engine {

namespace {

template <typename T>
T MedianOf(std::vector<T> values) {
    // No frames gives 0.
    if (values.empty()) return T{};
    // Takes the upper middle value with no averaging: for {1, 2, 3, 4}, index 2 gives 3.
    // nth_element reorders only this copy.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The median of one field over the frames; read picks it out of a pass.
template <typename T, typename Read>
T MedianField(const std::vector<FrameProfile>& frames, std::size_t pass, Read read) {
    std::vector<T> values;
    values.reserve(frames.size());
    // Counters are always present, so every frame counts toward their median.
    for (const FrameProfile& frame : frames) values.push_back(read(frame.passes[pass]));
    return MedianOf(values);
}

template <typename T, typename Read>
std::optional<T> MedianOptional(const std::vector<FrameProfile>& frames, std::size_t pass, Read read) {
    std::vector<T> values;
    for (const FrameProfile& frame : frames) {
        // Only frames that carry the figure count. Frames with 2.0, empty, 5.0 and 3.0 give the
        // median of {2, 5, 3}, which is 3; if no frame has it, the median stays empty.
        if (const std::optional<T> value = read(frame.passes[pass])) values.push_back(*value);
    }
    if (values.empty()) return std::nullopt;
    return MedianOf(values);
}

std::string Cell(const std::optional<double>& value, bool measurable, bool measuring, const char* format) {
    if (value) {
        char text[32];
        std::snprintf(text, sizeof text, format, *value);
        return text;
    }
    // Measuring off wins over everything else. Otherwise "-" means the driver can measure the
    // figure but this pass got none, and "n/a" means it cannot.
    return !measuring ? "off" : measurable ? "-" : "n/a";
}

std::optional<double> AsDouble(const std::optional<uint64_t>& value) {
    return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

std::string Row(const char* name, const PassFigures& figures, const GpuMeasures& measures, bool measuring) {
    char text[224];
    // The column widths line up with Table's header. The finished column is always treated as
    // measurable, so when empty it shows "off" unless both measuring and finished timing were on,
    // and "-" otherwise.
    std::snprintf(text, sizeof text, "%-11s %9s %11s %10s %10s %6u %10u %9u %9u %7u\n", name,
                  Cell(figures.gpu.milliseconds, measures.time, measuring, "%.2f").c_str(),
                  Cell(figures.gpu.finished_milliseconds, true, measuring && measures.finished_time, "%.2f").c_str(),
                  Cell(AsDouble(figures.gpu.fragments_shaded), measures.fragments_shaded, measuring, "%.0f").c_str(),
                  Cell(AsDouble(figures.gpu.samples_drawn), measures.samples_drawn, measuring, "%.0f").c_str(),
                  figures.counters.draw_calls, figures.counters.primitives, figures.counters.program_changes,
                  figures.counters.texture_changes, figures.counters.state_changes);
    return text;
}

// "<label>: <pass> <value> ..." over the passes that drew, or why there are no values.
template <typename Read>
std::string PassesLine(const char* label, const FrameProfile& frame, bool measurable, bool measuring, Read read) {
    std::string line = label;
    if (!measuring) return line + ": off";
    if (!measurable) return line + ": n/a";
    line += ":";
    for (uint32_t pass = 0; pass < RP_Count; ++pass) {
        const PassFigures& figures = frame.passes[pass];
        // Passes with no draw calls are left out of the line.
        if (figures.counters.draw_calls == 0) continue;
        line += std::string(" ") + RenderPassName(static_cast<eRenderPass>(pass)) + " " + read(figures.gpu);
    }
    return line;
}

// An empty value prints as "-". A scale of 0.001 turns 12345 fragments into "12".
std::string Figure(const std::optional<double>& value, const char* format, double scale = 1.0) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value * scale);
    return text;
}

}  // namespace

FrameProfile cRenderProfileSummary::Median() const {
    FrameProfile median;
    // The median of an empty summary is not complete and keeps frame 0, so it reads like a frame
    // with nothing in it.
    median.complete = !frames.empty();
    // The median carries the number of the newest frame added.
    if (!frames.empty()) median.frame = frames.back().frame;
    for (std::size_t pass = 0; pass < RP_Count; ++pass) {
        PassFigures& out = median.passes[pass];
        out.counters.draw_calls = MedianField<uint32_t>(frames, pass, [](auto& p) { return p.counters.draw_calls; });
        out.counters.primitives = MedianField<uint32_t>(frames, pass, [](auto& p) { return p.counters.primitives; });
        out.counters.program_changes =
            MedianField<uint32_t>(frames, pass, [](auto& p) { return p.counters.program_changes; });
        out.counters.texture_changes =
            MedianField<uint32_t>(frames, pass, [](auto& p) { return p.counters.texture_changes; });
        out.counters.state_changes =
            MedianField<uint32_t>(frames, pass, [](auto& p) { return p.counters.state_changes; });
        out.gpu.milliseconds = MedianOptional<double>(frames, pass, [](auto& p) { return p.gpu.milliseconds; });
        out.gpu.finished_milliseconds =
            MedianOptional<double>(frames, pass, [](auto& p) { return p.gpu.finished_milliseconds; });
        out.gpu.fragments_shaded =
            MedianOptional<uint64_t>(frames, pass, [](auto& p) { return p.gpu.fragments_shaded; });
        out.gpu.samples_drawn = MedianOptional<uint64_t>(frames, pass, [](auto& p) { return p.gpu.samples_drawn; });
    }
    return median;
}

std::string cRenderProfileSummary::Table(const FrameProfile& frame, const GpuMeasures& measures, bool measuring) {
    std::string table =
        "pass           GPU ms finished ms     shaded      drawn  draws primitives  programs  textures  states\n";
    for (uint32_t pass = 0; pass < RP_Count; ++pass) {
        table += Row(RenderPassName(static_cast<eRenderPass>(pass)), frame.passes[pass], measures, measuring);
    }
    // The frame row uses Total, so a GPU figure no pass measured stays empty there too.
    table += Row("frame", frame.Total(), measures, measuring);
    if (!measuring) {
        table += "off: GPU measuring was switched off\n";
        return table;
    }
    // The notes below explain the "off" and "n/a" cells that can appear in the rows above.
    if (!measures.finished_time) table += "finished ms off: the passes were not waited for\n";
    if (!measures.time || !measures.fragments_shaded || !measures.samples_drawn) {
        table += "n/a: not available from this driver\n";
    }
    return table;
}

std::string cRenderProfileSummary::Brief(const FrameProfile& frame, const GpuMeasures& measures, bool measuring) {
    const PassCounters total = frame.Total().counters;
    const std::string counters = "Render: " + std::to_string(total.draw_calls) + " draws, " +
                                 std::to_string(total.primitives) + " primitives, " +
                                 std::to_string(total.program_changes) + " programs, " +
                                 std::to_string(total.texture_changes) + " textures, " +
                                 std::to_string(total.state_changes) + " states";
    // With finished timing on, the times line shows finished times instead of GPU times, and
    // either kind of time counts as measurable.
    const bool finished = measures.finished_time;
    const std::string times =
        PassesLine(finished ? "Finished ms" : "GPU ms", frame, finished || measures.time, measuring,
                   [finished](const GpuPassFigures& gpu) {
                       return Figure(finished ? gpu.finished_milliseconds : gpu.milliseconds, "%.2f");
                   });
    const std::string fragments =
        PassesLine("Fragments (k)", frame, measures.fragments_shaded, measuring, [](const GpuPassFigures& gpu) {
            // Fragments are shown in thousands, rounded to whole numbers.
            return Figure(AsDouble(gpu.fragments_shaded), "%.0f", 0.001);
        });
    return counters + "\n" + times + "\n" + fragments;
}

}  // namespace Engine
