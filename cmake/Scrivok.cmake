# Helpers shared by every subsystem folder, so that a new folder needs only
# its own CMakeLists.txt and nothing above it changes.

# Designated initializers leave members at their defaults on purpose; trigraphs
# no longer exist in C++20, so "??" in a string is only text.
set(SCRIVOK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter -Wno-missing-field-initializers -Wno-trigraphs)
# Every target of the tree takes them: libraries, tests, benchmarks and the
# build's own tools. The test command makes any warning an error
# (CMAKE_COMPILE_WARNING_AS_ERROR).
add_compile_options(${SCRIVOK_WARNINGS})

# scrivok_add_subdirs(): every child folder holding a CMakeLists.txt.
macro(scrivok_add_subdirs)
  file(GLOB _scrivok_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _scrivok_children)
  foreach(_child IN LISTS _scrivok_children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

# scrivok_library(NAME SOURCES ... DEPS ...): the library scrivok_NAME, linked into the program.
function(scrivok_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(scrivok_${name} STATIC ${ARG_SOURCES})
  target_include_directories(scrivok_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(ARG_DEPS)
    target_link_libraries(scrivok_${name} PUBLIC ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY SCRIVOK_LIBRARIES scrivok_${name})
endfunction()

# scrivok_test(NAME SOURCES ... DEPS ...): a GoogleTest program whose cases CTest lists one by one.
# Window tests run offscreen; every test starts in its own temporary program folder
# when it asks for one (tests/support).
# PROPERTIES ... are added to every case's test properties.
function(scrivok_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} scrivok_test_main GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()
