# Build switches the CI gates use; both are off for a plain cmake configure.
#   MERVO_WERROR    every warning stops the build (./test.sh and .ci/run turn it on)
#   MERVO_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer; undefined
#                   behaviour aborts at its first report instead of printing on
option(MERVO_WERROR "Treat compiler warnings as errors" OFF)
option(MERVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra)
if(MERVO_WERROR)
  add_compile_options(-Werror)
endif()

if(MERVO_SANITIZE)
  set(MERVO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
  add_compile_options(${MERVO_SANITIZER_FLAGS})
  add_link_options(${MERVO_SANITIZER_FLAGS})
endif()
