# Shared build rules: warnings, sanitizers, and one-line helpers for engine
# libraries, test programs and benchmarks.

find_package(PkgConfig REQUIRED)

# -Wrestrict is left out: g++ 12 reports false overlaps inside std::string at -O3. clang (the
# fuzz build) knows neither -Wshadow=local nor -Wrestrict.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(PROJECT_WARNINGS -Wall -Wextra -Wnon-virtual-dtor)
else()
  set(PROJECT_WARNINGS -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Wno-restrict)
endif()
if(WERROR)
  list(APPEND PROJECT_WARNINGS -Werror)
endif()
if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# Every library is instrumented for libFuzzer; only the targets in fuzz/ link its driver.
if(FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# engine_library(NAME SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# Makes target engine_<NAME> (alias engine::<NAME>); includes are written from
# the repository root, e.g. #include "engine/display/DisplayObject.h".
function(engine_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(engine_${name} STATIC ${ARG_SOURCES})
  add_library(engine::${name} ALIAS engine_${name})
  target_include_directories(engine_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(engine_${name} PRIVATE ${PROJECT_WARNINGS})
  target_link_libraries(engine_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# project_test(NAME SOURCES ... DEPS ...): a GoogleTest program run by CTest;
# its main (tests/main) makes it headless: offscreen video, dummy audio.
function(project_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 120)
endfunction()

# project_bench(NAME SOURCES ... DEPS ...): a Google Benchmark program. The
# bench command runs every target named bench_* and compares it with budgets.
function(project_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} bench_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# sanitizer_defaults(): links the sanitizer's default options (cmake/SanitizerDefaults.cpp) into
# every executable defined so far, in this folder and below; the root calls it once at its end,
# so the test programs, the tools that run at build time and the game all get them.
function(sanitizer_defaults)
  if(NOT (SANITIZE OR FUZZ))
    return()
  endif()
  add_library(sanitizer_defaults OBJECT ${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:sanitizer_defaults>)
      endif()
    endforeach()
  endwhile()
endfunction()
