/*
 * Keeps one recording run on top of the render profile. Start saves the profile's measuring
 * settings, switches measuring on and installs itself as the listener, so each completed frame
 * goes into the summary. Stop flushes the frames still pending, removes the listener and restores
 * the saved settings.
 */
#include "engine/render/cRenderProfileRecorder.h"

#include "engine/render/cRenderProfile.h"

namespace Engine {

cRenderProfileRecorder::~cRenderProfileRecorder() {
    if (recording) Stop();
}

void cRenderProfileRecorder::Start(uint32_t every, bool finished) {
    // Starting again first stops the current run, so the settings saved are the ones that held
    // before any run.
    if (recording) Stop();
    cRenderProfile& profile = cRenderProfile::Instance();
    summary.Clear();
    was_measuring = profile.GpuMeasuring();
    was_every = profile.MeasuredEvery();
    was_finished = profile.FinishedTiming();
    profile.SetGpuMeasuring(true, every);
    profile.SetFinishedTiming(finished);
    measures = profile.Measures();
    profile.SetListener([this](const FrameProfile& frame) { FrameCompleted(frame); });
    recording = true;
}

const cRenderProfileSummary& cRenderProfileRecorder::Stop() {
    if (!recording) return summary;
    cRenderProfile& profile = cRenderProfile::Instance();
    // Flushing before the listener goes lets the frames still being measured reach the summary.
    profile.Flush();
    profile.SetListener({});
    profile.SetGpuMeasuring(was_measuring, was_every);
    profile.SetFinishedTiming(was_finished);
    recording = false;
    return summary;
}

void cRenderProfileRecorder::FrameCompleted(const FrameProfile& frame) { summary.Add(frame); }

}  // namespace Engine
