/*
 * Each accessor returns a function-local static string built once from a path macro defined when
 * this file alone is compiled, so the reference stays valid for the whole run.
 */
#include "tests/support/BuildPaths.h"

namespace TestSupport {

const std::string& SourceDir() {
    static const std::string path = BRAMBLEBY_SOURCE_DIR;
    return path;
}

const std::string& BinaryDir() {
    static const std::string path = BRAMBLEBY_BINARY_DIR;
    return path;
}

const std::string& GameExecutable() {
    static const std::string path = BRAMBLEBY_EXE;
    return path;
}

const std::string& CMakeProgram() {
    static const std::string path = CMAKE_PROGRAM;
    return path;
}

}  // namespace TestSupport
