#pragma once
// HintMeetings: what the kid meets in play that a first-time hint explains,
// and when that thing counts as done.
//
// From the first frame of play the kid meets walking, done once it has
// walked a few steps. A thing of the level meets the kid when it comes
// within kMeetRadius on the ground: an enemy (slashing, done at the first
// slash; grabbing, after the slash hint was seen, done at the first grab),
// a key or a locked door (done when the kid's keys change), spikes, a bomb,
// a witch, a drag enemy (each done when the fairy holds one), a challenge
// point; each is done too once nothing of its kind is within kLeaveRadius.

namespace Game {

class cFirstTimeHints;
class cKid;
class cStroke;

inline constexpr float kMeetRadius = 7.0f;
inline constexpr float kLeaveRadius = 10.0f;
// How far the kid walks before the walk hint has done its work.
inline constexpr float kWalkedEnough = 1.5f;

// Once a frame of play: tells the hints what the kid meets now.
void NoticeMeetings(cFirstTimeHints& hints, const cKid& kid, const cStroke* stroke);

}  // namespace Game
