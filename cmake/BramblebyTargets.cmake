# Helpers that keep every subsystem folder built the same way.
#
# brambleby_library(<target> [RECURSE] [DEPS <targets...>])
#   A static library of every .cpp in the calling folder (and, with RECURSE,
#   in the folders under it: one library kept in rooms); a folder of headers
#   only gives an interface library. Headers are included from the repository
#   root ("engine/core/cLog.h"), so the root is public.
#
# brambleby_test(<target> [RECURSE] [DEPS <targets...>])
#   A GoogleTest executable of every .cpp in the calling folder (and, with
#   RECURSE, in the folders under it but "alloc": the allocation checks there
#   are programs of their own, linked with the counting operator new), registered
#   with CTest test by test, labelled with the program's name and run from the
#   build folder, with the variables of BRAMBLEBY_TEST_ENVIRONMENT when a
#   special build sets it. A folder without tests adds nothing.

include(GoogleTest)

# The .cpp files of the calling folder, or of its whole tree when recurse is set.
macro(brambleby_sources recurse)
  if(${recurse})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
endmacro()

function(brambleby_library target)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  brambleby_sources(ARG_RECURSE)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

function(brambleby_test target)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  brambleby_sources(ARG_RECURSE)
  if(ARG_RECURSE)
    list(FILTER sources EXCLUDE REGEX "/alloc/[^/]+\\.cpp$")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support private_player_folders GTest::gtest_main GTest::gmock)
  # Each test is labelled with its program, so CTest's closing label summary
  # tells how long each group took.
  set(test_properties LABELS ${target})
  if(BRAMBLEBY_TEST_ENVIRONMENT)
    list(APPEND test_properties ENVIRONMENT "${BRAMBLEBY_TEST_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DISCOVERY_TIMEOUT 30
    PROPERTIES ${test_properties})
endfunction()
