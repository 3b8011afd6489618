/*
 * Makes a waypoint entity live and gives it its wire sphere marker.
 */
#include "game/entities/markers/cWayPoint.h"

#include "game/entities/WireModels.h"

namespace Game {

void cWayPoint::Init(const std::string& entity_name) {
    cEntity::Init(entity_name);
    AttachWireSphere(*this, kMeshName, kRadius, kColour);
}

}  // namespace Game
