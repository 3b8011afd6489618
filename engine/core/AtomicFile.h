#pragma once
// AtomicFile: replacing a file so that a crash at any moment leaves either
// its old or its new content whole, never a part of either.
//
// The bytes go to a temporary file in the same folder, which is flushed to
// disk and renamed over the old file; the folder is then synced so that the
// rename itself survives a power cut. The new file keeps the old file's
// permissions. A failed write (a full disk, a file-size limit, a missing
// folder) removes the temporary file and leaves the old file as it was.

#include <string>
#include <string_view>

namespace Engine {

// Replaces the file at path with bytes as described above; false when any step failed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace Engine
