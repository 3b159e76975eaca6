# Turns the sources in assets/ into what the programs load. Call these in the folder that defines the target.
#
# An SVG may pull common drawings in from a folder "shared" beside it: <xi:include href="shared/ball.svg"/>.

function(_lanchuan_render svg png zoom)
  get_filename_component(svg "${svg}" ABSOLUTE)
  get_filename_component(svg_folder "${svg}" DIRECTORY)
  get_filename_component(png_folder "${png}" DIRECTORY)
  file(GLOB shared "${svg_folder}/shared/*")
  file(STRINGS "${svg}" included REGEX "<xi:include href=")
  list(TRANSFORM included REPLACE ".*<xi:include href=\"([^\"]*)\".*" "${svg_folder}/\\1")
  add_custom_command(OUTPUT "${png}" DEPENDS "${svg}" ${shared} ${included} VERBATIM
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${png_folder}"
    COMMAND "${RSVG_CONVERT}" --zoom ${zoom} --output "${png}" "${svg}")
endfunction()

function(_lanchuan_synthesise recipe wave)
  get_filename_component(recipe "${recipe}" ABSOLUTE)
  set(script "${PROJECT_SOURCE_DIR}/tools/make_sound")
  add_custom_command(OUTPUT "${wave}" DEPENDS "${recipe}" "${script}" VERBATIM COMMAND "${script}" "${recipe}" "${wave}")
endfunction()

# ---- Built into a library as Qt resources ----------------------------------------------------------------------------

# lanchuan_embed(<library> <prefix> <files>)
#   name.svg  becomes the sprite "<prefix>/name", rendered at twice its size (see platform/sprite.h)
#   name.sox  becomes the sound ":/<prefix>/name.wav"
#   any other file is ":/<prefix>/<its name>"
function(lanchuan_embed library prefix)
  _lanchuan_glob(sources ${ARGN})
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/embedded/${prefix}")
  set(resources)
  foreach(source IN LISTS sources)
    get_filename_component(stem "${source}" NAME_WLE)
    get_filename_component(extension "${source}" LAST_EXT)
    if(extension STREQUAL .svg)
      set(resource "${folder}/${stem}.png")
      _lanchuan_render("${source}" "${resource}" 2)
    elseif(extension STREQUAL .sox)
      set(resource "${folder}/${stem}.wav")
      _lanchuan_synthesise("${source}" "${resource}")
    else()
      set(resource "${folder}/${stem}${extension}")
      configure_file("${source}" "${resource}" COPYONLY)
    endif()
    list(APPEND resources "${resource}")
  endforeach()
  string(MD5 id "${prefix} ${ARGN}")
  qt_add_resources(${library} ${library}_${id} PREFIX "/${prefix}" BASE "${folder}" FILES ${resources})
endfunction()

# ---- Files beside a program ------------------------------------------------------------------------------------------
# <name> is the file's path inside the program's folder. KEEP marks a file that the player or the program changes:
# installing again leaves it alone.

function(_lanchuan_ship result program name keep)
  get_target_property(folder ${program} LANCHUAN_FOLDER)
  cmake_path(SET relative NORMALIZE "${folder}/${name}")
  cmake_path(GET relative PARENT_PATH destination)
  set(file "${LANCHUAN_TREE}/${relative}")
  file(MAKE_DIRECTORY "${LANCHUAN_TREE}/${destination}")
  target_sources(${program}_data PRIVATE "${file}")
  if(keep)
    install(CODE "
      if(NOT EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${relative}\")
        file(INSTALL \"${file}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\")
      endif()")
  else()
    install(FILES "${file}" DESTINATION "./${destination}")
  endif()
  set(${result} "${file}" PARENT_SCOPE)
endfunction()

# lanchuan_picture(<program> <name> bmp|scrambled|jpeg|png <svg>)
# In the two BMP formats, what is transparent in the SVG becomes the key colour, magenta.
function(lanchuan_picture program name format svg)
  _lanchuan_ship(file ${program} "${name}" FALSE)
  if(format STREQUAL png)
    _lanchuan_render("${svg}" "${file}" 1)
  else()
    set(png "${CMAKE_CURRENT_BINARY_DIR}/pictures/${program}/${name}.png")
    _lanchuan_render("${svg}" "${png}" 1)
    add_custom_command(OUTPUT "${file}" DEPENDS "${png}" packer VERBATIM COMMAND packer ${format} "${file}" "${png}")
  endif()
endfunction()

# lanchuan_music(<program> <name> <abc tune>)
function(lanchuan_music program name tune)
  _lanchuan_ship(file ${program} "${name}" FALSE)
  get_filename_component(tune "${tune}" ABSOLUTE)
  add_custom_command(OUTPUT "${file}" DEPENDS "${tune}" VERBATIM COMMAND "${ABC2MIDI}" "${tune}" -silent -o "${file}")
endfunction()

# lanchuan_sound(<program> <name> <recipe>); tools/make_sound describes recipes.
function(lanchuan_sound program name recipe)
  _lanchuan_ship(file ${program} "${name}" FALSE)
  _lanchuan_synthesise("${recipe}" "${file}")
endfunction()

# lanchuan_text(<program> <name> <UTF-8 text> [KEEP]): the text in GBK, with CR LF line ends.
function(lanchuan_text program name text)
  cmake_parse_arguments(PARSE_ARGV 3 arg "KEEP" "" "")
  _lanchuan_ship(file ${program} "${name}" ${arg_KEEP})
  get_filename_component(text "${text}" ABSOLUTE)
  add_custom_command(OUTPUT "${file}" DEPENDS "${text}" packer VERBATIM COMMAND packer text "${file}" "${text}")
endfunction()

# lanchuan_copy(<program> <name> <file>): the file as it is.
function(lanchuan_copy program name source)
  _lanchuan_ship(file ${program} "${name}" FALSE)
  get_filename_component(source "${source}" ABSOLUTE)
  add_custom_command(OUTPUT "${file}" DEPENDS "${source}" VERBATIM
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${file}")
endfunction()

# lanchuan_files(<program> <subfolder or .> <files>): many files at once, each by its kind.
#   name.svg -> name.png   name.abc -> name.mid   name.sox -> name.wav   any other is copied
function(lanchuan_files program folder)
  _lanchuan_glob(sources ${ARGN})
  foreach(source IN LISTS sources)
    get_filename_component(stem "${source}" NAME_WLE)
    get_filename_component(extension "${source}" LAST_EXT)
    if(extension STREQUAL .svg)
      lanchuan_picture(${program} "${folder}/${stem}.png" png "${source}")
    elseif(extension STREQUAL .abc)
      lanchuan_music(${program} "${folder}/${stem}.mid" "${source}")
    elseif(extension STREQUAL .sox)
      lanchuan_sound(${program} "${folder}/${stem}.wav" "${source}")
    else()
      lanchuan_copy(${program} "${folder}/${stem}${extension}" "${source}")
    endif()
  endforeach()
endfunction()

# lanchuan_slots(<program> <name> <values>): a default settings file of 32-bit slots; always KEEP.
function(lanchuan_slots program name)
  _lanchuan_ship(file ${program} "${name}" TRUE)
  add_custom_command(OUTPUT "${file}" DEPENDS packer VERBATIM COMMAND packer slots "${file}" ${ARGN})
endfunction()

# lanchuan_scores(<program> <names>): empty high-score tables; always KEEP.
function(lanchuan_scores program)
  foreach(name IN LISTS ARGN)
    _lanchuan_ship(file ${program} "${name}" TRUE)
    add_custom_command(OUTPUT "${file}" DEPENDS packer VERBATIM COMMAND packer scores "${file}")
  endforeach()
endfunction()
