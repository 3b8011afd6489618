#pragma once
// eSoundGroup: the two kinds of sound the player sets a volume for apart:
// the music, and the effects (every other sound: the world's noises, the
// voices and the menus' clicks). The catalogue says which sounds are music;
// a sound it says nothing about is an effect.

namespace Engine {

enum class eSoundGroup { Effects, Music };

// How many groups there are, for tables indexed by a group.
inline constexpr int kSoundGroupCount = 2;

// The group as an index into such a table.
inline constexpr int GroupIndex(eSoundGroup group) { return static_cast<int>(group); }

}  // namespace Engine
