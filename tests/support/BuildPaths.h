#pragma once
// Where this build's source tree, build folder and programs are, for tests
// and benchmarks that read the shipped data or start the game.
//
// The paths are compiled into BuildPaths.cpp alone, never into the tests'
// own compile lines: the tests' objects then do not depend on where the clone
// is, and a clone in another folder finds them in the compiler cache.

#include <string>

namespace TestSupport {

// The repository root, which holds GameData/ and the test fixtures.
const std::string& SourceDir();
// The build folder (the tests' working directory under CTest).
const std::string& BinaryDir();
// The game executable of this build.
const std::string& GameExecutable();
// The cmake program that configured this build.
const std::string& CMakeProgram();

}  // namespace TestSupport
