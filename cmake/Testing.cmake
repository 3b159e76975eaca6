# Tests, benchmarks and fuzz targets. Each kind exists only in its own way of building (see CMakePresets.json).

if(LANCHUAN_MODE STREQUAL release)
  find_package(benchmark QUIET) # Players need not have it.
  add_custom_target(benchmark_programs)
elseif(LANCHUAN_MODE STREQUAL check)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  enable_testing()
else()
  add_custom_target(fuzzers)
  enable_testing()
endif()

# Gives a test or benchmark SOURCE_FOLDER, the folder of its CMakeLists.txt, and with DATA <program> also DATA_FOLDER,
# where that program's shipped files are.
function(_lanchuan_checker name support)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DATA" "SOURCES;LINKS")
  lanchuan_tool(${name} SOURCES ${arg_SOURCES} LINKS ${arg_LINKS} ${support})
  target_compile_definitions(${name} PRIVATE SOURCE_FOLDER="${CMAKE_CURRENT_SOURCE_DIR}")
  if(arg_DATA)
    get_target_property(folder ${arg_DATA} LANCHUAN_FOLDER)
    target_compile_definitions(${name} PRIVATE DATA_FOLDER="${LANCHUAN_TREE}/${folder}")
    add_dependencies(${name} ${arg_DATA}_data)
  endif()
endfunction()

# lanchuan_test(<name> rules|window|desktop SOURCES <files> [LINKS <libraries>] [DATA <program>])
#   rules    plain GoogleTest
#   window   with an off-screen Qt application (tests/support/window_test.h)
#   desktop  with an X desktop of its own, for the installed programs (tests/support/desktop_test.h)
function(lanchuan_test name kind)
  if(NOT LANCHUAN_MODE STREQUAL check)
    return()
  endif()
  _lanchuan_checker(${name} ${kind}_test_support ${ARGN})
  target_precompile_headers(${name} REUSE_FROM ${kind}_test_support)
  gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES LABELS ${kind})
endfunction()

# lanchuan_benchmark(<name> SOURCES <files> [LINKS <libraries>] [DATA <program>]); see tests/support/benchmark.h.
function(lanchuan_benchmark name)
  if(NOT benchmark_FOUND)
    return()
  endif()
  _lanchuan_checker(${name} benchmark_support ${ARGN})
  _lanchuan_use_qt(${name})
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  add_dependencies(benchmark_programs ${name})
  set_property(GLOBAL APPEND PROPERTY LANCHUAN_BENCHMARK_COMMANDS COMMAND ${name})
endfunction()

# The target "benchmarks" runs them all, one after the other.
function(lanchuan_add_benchmarks_target)
  get_property(commands GLOBAL PROPERTY LANCHUAN_BENCHMARK_COMMANDS)
  if(commands)
    add_custom_target(benchmarks ${commands} USES_TERMINAL)
  endif()
endfunction()

# lanchuan_fuzzer(<name> SOURCES <files> [LINKS <libraries>] [SEEDS <folder of sample inputs>])
# As a test it makes a short run from a fixed seed. Start it by hand for a long one.
function(lanchuan_fuzzer name)
  if(NOT LANCHUAN_MODE STREQUAL fuzz)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SEEDS" "")
  _lanchuan_checker(${name} -fsanitize=fuzzer ${arg_UNPARSED_ARGUMENTS})
  add_dependencies(fuzzers ${name})

  # libFuzzer writes what it finds into the first folder, so that one lies in the build tree.
  set(corpus "${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus")
  file(MAKE_DIRECTORY "${corpus}")
  if(arg_SEEDS)
    list(APPEND corpus "${CMAKE_CURRENT_SOURCE_DIR}/${arg_SEEDS}")
  endif()
  add_test(NAME ${name} COMMAND ${name} -seed=1 -runs=50000 -max_total_time=10 ${corpus})
endfunction()
