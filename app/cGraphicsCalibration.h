#pragma once
// cGraphicsCalibration: the first run's choice of graphics, from how long
// frames take on this machine.
//
// It starts at the best choice of the ladder (GraphicsOptions) and watches
// the frames that draw a 3D scene (the menu's garden comes first): after a
// few frames to settle, the median of the next ones is the choice's frame
// time. A choice that holds 60 frames a second is kept; otherwise the
// measurement moves down the ladder, straight to the first choice whose
// expected cost would hold at the time measured, and measures again, until a
// choice holds or the cheapest is reached. It never moves up again. The
// report says what each choice took and what was chosen.
//
// Frames that draw no 3D scene (splash screens, loading) neither count nor
// end the measurement.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GraphicsOptions.h"

namespace Game {

class cGraphicsCalibration {
public:
    // A frame within this is a frame of 60 a second (a little grace for timer jitter).
    static constexpr float kBudgetSeconds = 1.05f / 60.0f;
    static constexpr unsigned kSettleFrames = 5;
    static constexpr unsigned kMeasuredFrames = 20;

    // apply: puts a choice into effect, for each choice measured.
    explicit cGraphicsCalibration(std::function<void(const GraphicsChoice&)> apply);

    // Applies the ladder's best choice and begins measuring it.
    void Start();
    // One frame of the given length; drew_scene: whether it drew 3D models.
    void Frame(float seconds, bool drew_scene);
    bool Running() const { return running; }
    // The choice made once the measurement ended.
    const std::optional<GraphicsChoice>& Chosen() const { return chosen; }
    // One line: each choice measured with its frame time, then the choice.
    const std::string& Report() const { return report; }

private:
    void Measured(float median_seconds);
    void Measure(std::size_t next_rung);
    // The first rung below the current one expected to hold at the time measured, else the last rung.
    std::size_t NextRung(float median_seconds) const;

    std::function<void(const GraphicsChoice&)> apply;
    bool running = false;
    std::size_t rung = 0;
    unsigned settled = 0;
    std::vector<float> frames;
    std::optional<GraphicsChoice> chosen;
    std::string report;
};

}  // namespace Game
