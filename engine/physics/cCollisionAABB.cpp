/*
 * Memory for boxes is recycled through a free list that is never destroyed. operator new pops the
 * block freed most recently, as long as the request is exactly box-sized, and operator delete
 * pushes blocks back. Any other size goes to the global heap both ways. The box itself re-centres
 * on its owner's position plus offset.
 */
#include "engine/physics/cCollisionAABB.h"

#include <new>
#include <vector>

#include "engine/physics/BoxOperations.h"

namespace Engine {

namespace {

// Never destroyed, so that boxes deleted during the program's exit still find it.
std::vector<void*>& FreeBoxes() {
    static auto* boxes = new std::vector<void*>();
    return *boxes;
}

}  // namespace

void* cCollisionAABB::operator new(std::size_t size) {
    std::vector<void*>& boxes = FreeBoxes();
    // A request of another size comes from a derived class, so it skips the list. Blocks on the
    // list are only ever box-sized.
    if (size != sizeof(cCollisionAABB) || boxes.empty()) return ::operator new(size);
    void* memory = boxes.back();
    boxes.pop_back();
    return memory;
}

void cCollisionAABB::operator delete(void* memory, std::size_t size) {
    if (memory == nullptr) return;
    if (size != sizeof(cCollisionAABB)) {
        ::operator delete(memory);
        return;
    }
    FreeBoxes().push_back(memory);
}

std::size_t cCollisionAABB::FreeCount() { return FreeBoxes().size(); }

cCollisionAABB::cCollisionAABB() {
    min = Vector3(-0.5f, -0.5f, -0.5f);
    max = Vector3(0.5f, 0.5f, 0.5f);
}

bool cCollisionAABB::UpdatePosition(const Vector3& position) {
    Recentre(*this, position + offset);
    return true;
}

bool cCollisionAABB::TestAgainst(const iCollisionCmp* /*other*/) { return false; }

std::int32_t cCollisionAABB::GetKind() const { return kind; }

cCollisionAABB* cCollisionAABB::Of(iCollisionCmp* shape) {
    // The kind number stands in for a dynamic cast, so any shape that reports kind 0 is treated as
    // a box.
    if (shape == nullptr || shape->GetKind() != kKind) return nullptr;
    return static_cast<cCollisionAABB*>(shape);
}

}  // namespace Engine
