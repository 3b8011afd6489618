/*
 * Keeps an unowned list of physics objects whose list nodes are recycled through spare_nodes.
 * Pairs are proposed only against another singular group. Clearing hands the whole list to the
 * physics world, which empties it and takes each object out of the world.
 */
#include "engine/physics/cCollisionGroupSingular.h"

#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/iPhysicsCmp.h"

namespace Engine {

void cCollisionGroupSingular::Update(float /*dt*/) {}

// RemoveMembers swaps the list out before walking it. That matters because RemoveObject may call
// Remove on this same group's list.
void cCollisionGroupSingular::Clear() { cPhysicsWorld::Instance().RemoveMembers(members); }

void cCollisionGroupSingular::Add(iPhysicsCmp* object) { spare_nodes.PushBack(members, object); }

void cCollisionGroupSingular::Remove(iPhysicsCmp* object) { spare_nodes.Remove(members, object); }

void cCollisionGroupSingular::GeneratePairs(std::vector<cCollisionPairObj>& candidates, iCollisionGroupCmp* other) {
    if (other == nullptr || other->GetKind() != eCollisionGroupKind::Singular) return;
    const std::list<iPhysicsCmp*>& others = other->GetMembers();
    for (iPhysicsCmp* t : members) {
        if (t->IsDisabled()) continue;
        for (iPhysicsCmp* s : others) {
            if (s == t || s->IsDisabled()) continue;
            // Paired with itself, a group of three enabled members yields six candidates, one for
            // each ordered pair.
            candidates.push_back(cCollisionPairObj{t, s, 0, 0});
        }
    }
}

void cCollisionGroupSingular::SetName(const std::string& new_name) { name = new_name; }

std::string cCollisionGroupSingular::GetName() const { return name; }

std::int32_t cCollisionGroupSingular::GetCount() const { return static_cast<std::int32_t>(members.size()); }

eCollisionGroupKind cCollisionGroupSingular::GetKind() const { return kind; }

const std::list<iPhysicsCmp*>& cCollisionGroupSingular::GetMembers() const { return members; }

}  // namespace Engine
