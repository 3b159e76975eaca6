# Libraries and programs. Wherever these functions take files, a pattern such as rules/*.cpp will do.

# Programs and their data are laid out here just as they will be installed, so that they also run in place.
set(LANCHUAN_TREE "${PROJECT_BINARY_DIR}/tree")

function(_lanchuan_glob result)
  set(all)
  foreach(pattern IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS LIST_DIRECTORIES false "${pattern}")
    if(NOT found)
      message(FATAL_ERROR "No file matches ${pattern}")
    endif()
    list(APPEND all ${found})
  endforeach()
  set(${result} ${all} PARENT_SCOPE)
endfunction()

# Most of the time that a window's source takes to compile goes into these headers, so they are compiled once.
file(CONFIGURE OUTPUT qt_headers.cpp CONTENT "")
add_library(qt_headers OBJECT "${PROJECT_BINARY_DIR}/qt_headers.cpp")
target_link_libraries(qt_headers PRIVATE Qt6::Widgets)
target_precompile_headers(qt_headers PRIVATE <QApplication> <QDialog> <QPainter> <QTimer> <QtEvents>)

function(_lanchuan_use_qt target)
  target_link_libraries(${target} PUBLIC Qt6::Widgets)
  target_precompile_headers(${target} REUSE_FROM qt_headers)
endfunction()

# lanchuan_rules(<name> SOURCES <files> [LINKS <libraries>])
# A library in standard C++ that cannot see Qt.
function(lanchuan_rules name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  _lanchuan_glob(sources ${arg_SOURCES})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  # Tests play whole games through the rules, which is slow without the optimiser.
  target_compile_options(${name} PRIVATE $<$<STREQUAL:${LANCHUAN_MODE},check>:-O1>)
endfunction()

# lanchuan_library(<name> SOURCES <files> [LINKS <libraries>])
# A library that uses Qt.
function(lanchuan_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  _lanchuan_glob(sources ${arg_SOURCES})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  _lanchuan_use_qt(${name})
endfunction()

# lanchuan_tool(<name> SOURCES <files> [LINKS <libraries>])
# A program for developers, which is not installed.
function(lanchuan_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  _lanchuan_glob(sources ${arg_SOURCES})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()

# lanchuan_program(<name> FOLDER <folder in the tree> [SOURCES <files, main.cpp by default>] LINKS <libraries>)
function(lanchuan_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;LINKS")
  if(NOT arg_SOURCES)
    set(arg_SOURCES main.cpp)
  endif()
  lanchuan_tool(${name} SOURCES ${arg_SOURCES} LINKS ${arg_LINKS})
  _lanchuan_use_qt(${name})
  set_target_properties(${name} PROPERTIES
    LANCHUAN_FOLDER "${arg_FOLDER}" RUNTIME_OUTPUT_DIRECTORY "${LANCHUAN_TREE}/${arg_FOLDER}")
  install(TARGETS ${name} RUNTIME DESTINATION "${arg_FOLDER}")
  set_property(GLOBAL APPEND PROPERTY LANCHUAN_PROGRAMS ${name})

  add_custom_target(${name}_data)
  add_dependencies(${name} ${name}_data)
endfunction()
