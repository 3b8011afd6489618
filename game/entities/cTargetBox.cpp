/*
 * Sets up the editor's cursor entity: Setup names it, builds its world matrix once and attaches a
 * wire cube centred on its position.
 */
#include "game/entities/cTargetBox.h"

#include "engine/core/ColorRGBA.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/WireModels.h"

namespace Game {

namespace {

const Engine::ColorRGBA kCursorColour{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void cTargetBox::Setup() {
    Init("EditorTargetBox");
    RebuildWorld();
    // E.g. a tile size of 1 gives a half of 0.55, so the cube is 1.1 wide.
    const float half = (static_cast<float>(cModelCatalogue::Instance().TileSize()) + kMargin) / 2.0f;
    AttachWireBox(*this, kMeshName, {{-half, -half, -half}, {half, half, half}}, kCursorColour);
}

}  // namespace Game
