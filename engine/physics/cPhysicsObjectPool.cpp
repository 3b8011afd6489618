/*
 * Builds physics objects in blocks and cycles them through a free queue. Each object's pooled flag
 * records whether it sits in that queue. Owns checks an address against each block's range, and
 * GiveBack uses it to refuse objects the pool did not build.
 */
#include "engine/physics/cPhysicsObjectPool.h"

#include <functional>  // std::less orders addresses from different blocks

namespace Engine {

cPhysicsObjectPool::cPhysicsObjectPool() {
    all.reserve(kChunkSize);
    MakeChunk();
}

cPhysicsObject* cPhysicsObjectPool::Take() {
    if (free.Empty()) MakeChunk();
    cPhysicsObject* object = free.Front();
    free.PopFront();
    object->pooled = false;
    return object;
}

bool cPhysicsObjectPool::GiveBack(cPhysicsObject* object) {
    // Because the pooled flag is set on return, giving the same object back twice makes the second
    // call a no-op that returns false.
    if (object == nullptr || object->pooled || !Owns(object)) return false;
    object->Release();
    object->pooled = true;
    free.PushBack(object);
    return true;
}

bool cPhysicsObjectPool::Owns(const cPhysicsObject* object) const {
    // std::less gives a total order even for pointers into unrelated blocks, where the built-in
    // comparisons are unspecified.
    const std::less<const cPhysicsObject*> before;
    for (const std::unique_ptr<cPhysicsObject[]>& chunk : chunks) {
        const cPhysicsObject* first = chunk.get();
        if (!before(object, first) && before(object, first + chunkSize)) return true;
    }
    return false;
}

void cPhysicsObjectPool::MakeChunk() {
    chunks.push_back(std::make_unique<cPhysicsObject[]>(static_cast<std::size_t>(chunkSize)));
    cPhysicsObject* block = chunks.back().get();
    for (std::int32_t i = 0; i < chunkSize; ++i) {
        cPhysicsObject* object = &block[i];
        object->Release();
        object->pooled = true;
        all.push_back(object);
        free.PushBack(object);
    }
}

}  // namespace Engine
