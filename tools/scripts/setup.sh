# Shared by ./play and ./test: install what is missing, configure once, build.
# Sourced, not run; expects to be in the repository root.

BUILD_DIR=${BUILD_DIR:-build}
# Extra configure options of a special build (the sanitizer run sets them).
CMAKE_EXTRA_ARGS=()

# Debian packages the game, its tests and its tools need.
REQUIRED_PACKAGES=(
  cmake g++ make pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libepoxy-dev fonts-liberation2
  libtinyxml2-dev libassimp-dev libopenal-dev libsndfile1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  desktop-file-utils appstream python3 python3-numpy python3-pil
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
  local pkg
  for pkg in "${REQUIRED_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || echo "$pkg"
  done
}

ensure_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing:" $missing
  as_root apt-get update -qq
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
}

# The sanitizer build (build-sanitize/): AddressSanitizer and
# UndefinedBehaviorSanitizer over everything, at -O1 as the sanitizers advise
# (compiled in two thirds of the time of -O2), with line tables, all a report
# needs; no benchmarks. Any report stops the program with a failure; the
# suppressions in tools/sanitizers/ are for libraries we do not own.
use_sanitizer_build() {
  BUILD_DIR=build-sanitize
  # The sanitizers slow the long playthroughs three to five times: on a busy
  # machine a whole-road test can pass five minutes without hanging.
  TEST_TIMEOUT=600
  CMAKE_EXTRA_ARGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
                    -DBRAMBLEBY_SANITIZE=ON -DBRAMBLEBY_BENCHMARKS=OFF)
  local supp="$PWD/tools/sanitizers"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
}

# Configures once, then builds (the targets named, or everything), showing
# one line per compiled or linked target so that a first build of several
# minutes is not silent. Compiler errors and warnings come through on
# standard error as they are.
build_all() {
  if [ ! -f "$BUILD_DIR/Makefile" ]; then
    echo "Configuring the build in $BUILD_DIR/ (the first build takes a few minutes)"
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release "${CMAKE_EXTRA_ARGS[@]}" >/dev/null || return 1
  fi
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build "$BUILD_DIR" -j2 "${targets[@]}" -- --no-print-directory |
    { grep --line-buffered -E '^\[ *[0-9]+%\] (Building|Linking)' || true; }
}

# Every test of the build under Xvfb (the rendering tests need a display),
# two at a time, none longer than TEST_TIMEOUT seconds, five minutes unless
# the build says otherwise (a hung test fails, CI goes on). CTest ends with
# the time each test program's group took.
run_tests() {
  xvfb-run -a -s "-screen 0 1920x1080x24" \
    ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout "${TEST_TIMEOUT:-300}" -j2 "$@"
}

# Runs a command and notes under a name how long it took, for
# print_step_times; the status is the command's own.
STEP_TIMES=()
timed_step() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  STEP_TIMES+=("$(printf '%-12s %4d s' "$name:" $((SECONDS - start)))")
  return $status
}

print_step_times() {
  echo "Time taken:"
  printf '  %s\n' "${STEP_TIMES[@]}"
}
