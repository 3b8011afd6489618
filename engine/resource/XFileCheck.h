#pragma once
// XFileCheck: a look over a DirectX ".X" file before Assimp reads it.
//
// Assimp's reader of .X files trusts what it reads in places: a material list
// that names more materials than it holds, for one, brings the process down
// instead of failing the file. Our models are text .X files from our own
// exporter, so the static mesh loader hands Assimp only files that pass this
// check: the text format, no control bytes, braces that close, objects only
// of the kinds a static mesh is made of (with references by name), and
// material lists holding at least the materials they name. What fails is
// refused with the reason, as any unreadable file is.

#include <string>
#include <string_view>

namespace Engine {

// Empty when the text of a .X file may be handed to Assimp; otherwise what is wrong with it.
std::string FindXFileFault(std::string_view text);

}  // namespace Engine
