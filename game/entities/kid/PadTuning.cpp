/*
 * Reads the controller tuning and turns raw stick axes into a unit direction and a strength
 * measured past the dead zone. Each attribute is read and range-checked in one step against a
 * defaulted copy.
 */
#include "game/entities/kid/PadTuning.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/cLog.h"
#include "game/data/cTuningFile.h"

namespace Game {

namespace {

float Checked(const char* attribute, float value, float low, float high, float fallback) {
    if (std::isfinite(value) && value >= low && value <= high) return value;
    Engine::LogError(std::string("Gamepad.xml: ") + attribute + " of " + std::to_string(value) +
                     " is out of range; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

PadTuning ReadPadTuning(const char* directory) {
    PadTuning t;
    const cTuningFile file("Gamepad", directory);
    if (!file.IsOpen()) return t;
    const PadTuning d;
    // The dead zone stays below 1, so the division in ReadStick never divides by zero or by a
    // negative.
    t.dead_zone = Checked("StickDeadZone", file.Float("StickDeadZone", d.dead_zone), 0.0f, 0.9f, d.dead_zone);
    t.pointer_speed =
        Checked("PointerSpeed", file.Float("PointerSpeed", d.pointer_speed), 1.0f, 100000.0f, d.pointer_speed);
    t.pointer_boost =
        Checked("PointerBoost", file.Float("PointerBoost", d.pointer_boost), 1.0f, 10.0f, d.pointer_boost);
    t.pointer_boost_time = Checked("PointerBoostTime", file.Float("PointerBoostTime", d.pointer_boost_time), 0.01f,
                                   60.0f, d.pointer_boost_time);
    return t;
}

StickPush ReadStick(float x, float y, float dead_zone) {
    const float length = std::sqrt(x * x + y * y);
    // A push inside the dead zone, or a NaN axis, reads as no push at all.
    if (!std::isfinite(length) || length <= dead_zone) return {};
    // With a dead zone of 0.25, a stick at length 0.625 gives (0.625 - 0.25) / 0.75 = 0.5. Corner
    // readings longer than 1 clamp to 1.
    const float strength = std::min(1.0f, (length - dead_zone) / (1.0f - dead_zone));
    return {x / length, y / length, strength};
}

}  // namespace Game
