/*
 * A renderer with no device. It takes the window's size, or the desktop's when fullscreen, and
 * counts the frames it ends. It lets tests simulate a device loss and resets that fail a set
 * number of times.
 */
#include "engine/render/cNullRenderer.h"

#include "engine/platform/cWindow.h"

namespace Engine {

cNullRenderer::cNullRenderer() : cRendererBase("cNullRenderer") {}

cNullRenderer::~cNullRenderer() { Shutdown(); }

bool cNullRenderer::Initialise() {
    cWindow& window = cWindow::Instance();
    Presentation initial{window.IsFullscreen(), window.Width(), window.Height()};
    if (initial.fullscreen) {
        initial.width = window.DesktopWidth();
        initial.height = window.DesktopHeight();
        window.ApplyWindowMode(initial.width, initial.height);
    }
    status = eDeviceStatus::Ready;
    initialised = true;
    CompleteInitialise(initial);
    return true;
}

void cNullRenderer::Shutdown() { initialised = false; }

void cNullRenderer::EndFrame() {
    ++frames_ended;
    EndFrameProfile();
}

void cNullRenderer::SimulateDeviceLoss(bool resettable) {
    status = resettable ? eDeviceStatus::Resettable : eDeviceStatus::Lost;
}

bool cNullRenderer::DeviceReset(const Presentation&) {
    ++reset_attempts;
    // Each failing reset uses up one of failing_resets. With 2 left, the first two resets return
    // false and leave the status as it was; the third sets it Ready.
    if (failing_resets > 0) {
        --failing_resets;
        return false;
    }
    status = eDeviceStatus::Ready;
    return true;
}

}  // namespace Engine
