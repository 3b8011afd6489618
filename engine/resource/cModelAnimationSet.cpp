/*
 * Carries out cModelAnimationSet. The flags bits are the state that Play, Update and SelectPair
 * share: Play picks a frame range, each Update advances the frame and sets loop and finish bits,
 * and SelectPair turns them into the pair and blend for the mesh, so it belongs after Update in a
 * frame.
 */
#include "engine/resource/cModelAnimationSet.h"

#include <iterator>

#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cMesh.h"

namespace Engine {

void cModelAnimationSet::AttachModel(const void* model, cMesh* model_mesh) {
    // Clearing first also points animations back at the set's own, empty table.
    Clear();
    owner = model;
    mesh = model_mesh;
    flags = AF_Loop;
    frameTime = kFrameTime;
    speed = 1.0f;
    if (mesh != nullptr) {
        // With fewer than two loop pairs the own empty table stays in use, so Play finds no name
        // until animations are added.
        if (mesh->LoopPairs().size() >= 2) animations = &mesh->Animations();
        mesh->SetPairIndex(0);
        mesh->SetUseLoopPair(false);
    }
    cAnimationRegistry::Instance().AddModel(this);
}

void cModelAnimationSet::DetachModel() {
    cAnimationRegistry::Instance().RemoveModel(this);
    Clear();
    flags = AF_Stopped;
}

void cModelAnimationSet::AddAnimation(const std::string& name, uint32_t first_frame, uint32_t last_frame) {
    // The first addition copies a lent table, so later additions never change the mesh's table.
    if (animations != &own_animations) {
        own_animations = *animations;
        animations = &own_animations;
    }
    own_animations.try_emplace(name, AnimationRange{first_frame, last_frame});
    if (own_animations.size() == 1) Play(own_animations.begin()->first);
}

void cModelAnimationSet::LendTable(const AnimationTable& table) {
    animations = &table;
    if (!table.empty()) Play(table.begin()->first);
}

bool cModelAnimationSet::Play(const std::string& name) {
    const auto entry = animations->find(name);
    if (entry == animations->end()) return false;
    current = name;
    first = entry->second.first;
    last = entry->second.last;
    time = 0.0f;
    frame = first;
    // A new start plays even after an animation that has finished: a kept
    // finished bit would freeze every later animation of the model.
    flags &= ~(AF_FrameAdvanced | AF_Finished);
    return true;
}

void cModelAnimationSet::Update(float dt) {
    if (flags & (AF_Finished | AF_Stopped)) return;
    // A range of one frame or a frame time that is not positive would divide by zero below, so
    // nothing advances.
    if (last == first || !(frameTime > 0.0f)) return;
    time += dt * speed;
    flags &= ~AF_FrameAdvanced;
    if (!(time > frameTime)) return;
    // For example, with frameTime 1/30 and time 0.05, passed is 1 and about 0.0167 seconds carries
    // over to the next update.
    const auto passed = static_cast<uint32_t>(time / frameTime);
    frame += passed;
    time -= float(passed) * frameTime;
    if (flags & AF_Loop) {
        if (frame >= last) {
            // For example, with first 0 and last 10: frame 12 gives k 2 and frame 1; frame 10
            // gives k 0 and keeps the loop pair drawn, with frame staying 10 until the next
            // advance wraps it.
            const uint32_t k = (frame - first) % (last - first);
            if (k != 0) {
                frame = first + k - 1;
                flags &= ~AF_LoopPair;
            } else {
                flags |= AF_LoopPair;
            }
        }
        flags |= AF_FrameAdvanced;
        return;
    }
    // A set that does not loop stops at its last frame and is marked finished.
    if (frame >= last) {
        time = 0.0f;
        flags |= AF_Finished;
        flags &= ~AF_Stopped;
        frame = last;
    }
    flags &= ~AF_LoopPair;
}

void cModelAnimationSet::SelectPair() {
    interpolant = frameTime > 0.0f ? time / frameTime : 0.0f;
    if (mesh == nullptr) return;
    const bool loop_pair = (flags & AF_LoopPair) != 0;
    // While the loop pair is drawn, the mesh is given the animation's position in the table
    // instead of a frame.
    mesh->SetPairIndex(loop_pair ? CurrentPosition() : frame);
    mesh->SetUseLoopPair(loop_pair);
}

void cModelAnimationSet::SetLooping(bool loop) {
    if (loop) {
        flags |= AF_Loop;
    } else {
        flags &= ~AF_Loop;
    }
}

void cModelAnimationSet::Clear() {
    own_animations.clear();
    animations = &own_animations;
    current.clear();
    frame = first = last = 0;
    frameTime = 0.0f;
    time = 0.0f;
    speed = 0.0f;
    owner = nullptr;
    mesh = nullptr;
    flags = 0;
    interpolant = 0.0f;
}

uint32_t cModelAnimationSet::CurrentPosition() const {
    return static_cast<uint32_t>(std::distance(animations->begin(), animations->find(current)));
}

}  // namespace Engine
