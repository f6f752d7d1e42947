# mervo_library(NAME DIR [QT | QTGUI] [EXCLUDE regex] [ONLY regex] [PARTS sub...])
# A subsystem library made of every .cpp in DIR (not recursing) and in each of its
# PARTS subfolders (html/document, html/table ...), so that adding a file to a
# subsystem needs no edit of the build; a listed part that has no folder yet is skipped. The repository root is the
# include root: code includes "html/reader/THtmlReader.h", "platform/Canvas.h".
# A folder without sources yet gives an interface library, so dependants link.
# QT links Qt's widgets, network and printing modules; QTGUI only its core and GUI.
function(mervo_library name dir)
  cmake_parse_arguments(ARG "QT;QTGUI" "EXCLUDE;ONLY" "PARTS" ${ARGN})
  set(sources)
  set(headers)
  foreach(folder ${dir} ${ARG_PARTS})
    if(NOT IS_ABSOLUTE ${folder})
      set(folder ${dir}/${folder})
    endif()
    file(GLOB part_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB part_headers CONFIGURE_DEPENDS ${folder}/*.h)
    list(APPEND sources ${part_sources})
    list(APPEND headers ${part_headers})
  endforeach()
  # The filters take headers as well, so a header's generated code is in one library.
  foreach(list sources headers)
    if(ARG_EXCLUDE AND ${list})
      list(FILTER ${list} EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(ARG_ONLY AND ${list})
      list(FILTER ${list} INCLUDE REGEX "${ARG_ONLY}")
    endif()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    set(scope PUBLIC)
    if(MERVO_FUZZ)
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(ARG_QT)
    target_link_libraries(${name} ${scope} Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::PrintSupport)
  elseif(ARG_QTGUI)
    target_link_libraries(${name} ${scope} Qt6::Core Qt6::Gui)
  endif()
  set(MERVO_LAST_SCOPE ${scope} PARENT_SCOPE)
endfunction()

# mervo_link(NAME LIBS...): links a library made by mervo_library, whatever its kind.
function(mervo_link name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# mervo_test(NAME DIR [ENGINE] LIBS...)
# One GoogleTest executable per test folder; every .cpp in DIR is part of it. ENGINE
# marks a program that links no Qt: with MERVO_ENGINE_TESTS=OFF it is left out of the
# build and of ctest (though still configured, so clang-tidy finds its flags), for a
# build whose engine tests run elsewhere, as .ci/run runs them under the sanitizers.
function(mervo_test name dir)
  cmake_parse_arguments(ARG "ENGINE" "" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(registered TRUE)
  if(ARG_ENGINE AND NOT MERVO_ENGINE_TESTS)
    add_executable(${name} EXCLUDE_FROM_ALL ${sources})
    set(registered FALSE)
  else()
    add_executable(${name} ${sources})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_UNPARSED_ARGUMENTS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${MERVO_TEST_FLAGS})
  target_compile_definitions(${name} PRIVATE
    MERVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MERVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(registered)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  endif()
endfunction()
