#pragma once
// AtomicFile: replacing a file so that a crash mid-write leaves either the
// old content or the new one whole, never a mixture or a truncated file. The
// content goes to a temporary file in the same folder, is flushed to disk and
// renamed over the target; the new file keeps the old one's permissions (a
// new file gets the usual ones). On failure the temporary file is removed and
// the target is untouched.

#include <cstdio>
#include <functional>
#include <string>

namespace Engine {

// Replaces target with what write puts into the stream it is given; false
// when the folder cannot take the file or write returns false.
bool ReplaceFileAtomically(const std::string& target, const std::function<bool(std::FILE*)>& write);
// Replaces target with the text.
bool ReplaceFileAtomically(const std::string& target, const std::string& text);

}  // namespace Engine
