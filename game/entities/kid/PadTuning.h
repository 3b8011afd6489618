#pragma once
// PadTuning: how a game controller plays, read once from "Gamepad.xml".
//
// The sticks have a round dead zone: a stick pushed less than dead_zone of
// the way does nothing, and beyond it its strength grows from 0 to 1 at the
// rim, so the kid's walk starts gently. The right stick moves the pointer the
// fairy follows at pointer_speed window pixels per second at full tilt (for
// a picture 720 pixels high; taller pictures scale it), held at full tilt it
// speeds up to pointer_boost times that over pointer_boost_time seconds, as a
// mouse flicked harder travels further. A missing file or attribute keeps the
// defaults here; a value that makes no sense is logged and takes its default.

#include "engine/core/Vector3.h"

namespace Game {

struct PadTuning {
    float dead_zone = 0.25f;
    float pointer_speed = 1200.0f;
    float pointer_boost = 1.6f;
    float pointer_boost_time = 0.5f;
};

// "Gamepad.xml" in directory, element "Gamepad".
PadTuning ReadPadTuning(const char* directory = "./GameData/XML_Game/");

// A stick's push after the dead zone: its direction (x to the right, y down,
// length 1) and its strength from 0 (inside the dead zone) to 1 (at the rim).
struct StickPush {
    float x = 0.0f;
    float y = 0.0f;
    float strength = 0.0f;
};
StickPush ReadStick(float x, float y, float dead_zone);

}  // namespace Game
