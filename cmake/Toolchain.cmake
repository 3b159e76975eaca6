# Compiler options and outside libraries for the three ways of building.

set(LANCHUAN_MODE release CACHE STRING "release (programs, benchmarks), check (tests) or fuzz (fuzz targets)")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Qt wants -fPIC; giving it to every target lets them all share one precompiled header.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)
# A program loads only the libraries that it calls, which shortens its start.
add_link_options(LINKER:--as-needed)
include_directories("${PROJECT_SOURCE_DIR}")

if(NOT LANCHUAN_MODE STREQUAL release)
  add_compile_options(-g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(LANCHUAN_MODE STREQUAL fuzz)
  add_compile_options(-O1 -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Network Test)
# Its definitions differ from folder to folder, which would keep the tests from sharing a precompiled header.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")
find_package(PkgConfig REQUIRED)
pkg_check_modules(Mixer REQUIRED SDL2_mixer)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
