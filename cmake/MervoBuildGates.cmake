# Build switches the CI gates use; all are off for a plain cmake configure.
#   MERVO_WERROR    every warning stops the build (./test.sh and .ci/run turn it on)
#   MERVO_SANITIZE  ON or address: AddressSanitizer and UndefinedBehaviorSanitizer;
#                   undefined behaviour aborts at its first report instead of printing
#                   on. thread: ThreadSanitizer (it cannot be combined with the others).
#   MERVO_FUZZ      the libFuzzer targets (clang, AddressSanitizer and UBSan); every
#                   library gets the fuzzer's coverage instrumentation, so one build
#                   serves the sanitized tests and the fuzzers alike
option(MERVO_WERROR "Treat compiler warnings as errors" OFF)
set(MERVO_SANITIZE OFF CACHE STRING
    "Sanitizers: OFF, ON or address (AddressSanitizer and UBSan), thread (ThreadSanitizer)")
set_property(CACHE MERVO_SANITIZE PROPERTY STRINGS OFF ON address thread)
option(MERVO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

add_compile_options(-Wall -Wextra)
if(MERVO_WERROR)
  add_compile_options(-Werror)
endif()

string(TOLOWER "${MERVO_SANITIZE}" mervo_sanitize)
if(MERVO_FUZZ AND mervo_sanitize MATCHES "^(off|no|false|0|)$")
  # The fuzzers look for memory faults and undefined behaviour.
  set(mervo_sanitize address)
endif()
if(mervo_sanitize MATCHES "^(on|yes|true|1|address)$")
  set(MERVO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
elseif(mervo_sanitize STREQUAL "thread")
  set(MERVO_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT mervo_sanitize MATCHES "^(off|no|false|0|)$")
  message(FATAL_ERROR "MERVO_SANITIZE=${MERVO_SANITIZE}: use OFF, ON, address or thread")
endif()
if(MERVO_SANITIZER_FLAGS)
  add_compile_options(${MERVO_SANITIZER_FLAGS})
  add_link_options(${MERVO_SANITIZER_FLAGS})
  # A sanitized build exists to run tests: optimize lightly, which the sanitizers'
  # reports read best with, and keep only line tables, enough for their stack traces.
  add_compile_options(-O1 $<IF:$<CXX_COMPILER_ID:Clang>,-gline-tables-only,-g1>)
endif()

# The fuzzers' coverage instrumentation goes into the libraries (mervo_library), not
# into the test programs that share the build.
if(MERVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "MERVO_FUZZ needs clang: configure a fresh build with CXX=clang++")
  endif()
  if(mervo_sanitize STREQUAL "thread")
    message(FATAL_ERROR "MERVO_FUZZ goes with MERVO_SANITIZE=address, not thread")
  endif()
endif()

# Test programs (GoogleTest) are most of the build; a failing check prints its own file
# and line, so they compile without debug information, and with -Og, which builds them
# in half the time -O2 -g takes and keeps the flow analysis some warnings need. In a
# sanitized build they compile with -O0, for the same reason: the code under test in
# the libraries stays optimized and sanitized. Set MERVO_TEST_FLAGS to -O0;-g to step
# through a test in a debugger.
if(MERVO_SANITIZER_FLAGS)
  set(mervo_default_test_flags -O0)
else()
  set(mervo_default_test_flags -Og -g0)
endif()
set(MERVO_TEST_FLAGS "${mervo_default_test_flags}" CACHE STRING
    "Compile options of the test programs, after the build type's")
