# Run-time data: the baked library, the sounds, fonts, settings and the local more-games lists.
# Each piece adds its own target; travelume_assets gathers them.
if(TRAVELUME_DATA_FROM)
  # Baked by another build already: only the hint-page tool is built here, for its tests.
  if(NOT TARGET travelume_hintpages)
    add_subdirectory(${CMAKE_SOURCE_DIR}/tools/hintpages ${CMAKE_BINARY_DIR}/tools/hintpages)
  endif()
  add_custom_target(travelume_assets)
  add_custom_target(travelume_library)
  add_custom_target(travelume_sounds)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Library.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake OPTIONAL)

file(GLOB TRAVELUME_FONTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/fonts/*)
file(GLOB_RECURSE TRAVELUME_MOREGAMES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/moreGames/*)
# moreGames/art/ holds the SVG sources of the lists' pictures: rendered below, not copied.
list(FILTER TRAVELUME_MOREGAMES EXCLUDE REGEX "/moreGames/art/")
set(TRAVELUME_COPIED)
foreach(src ${TRAVELUME_FONTS} ${TRAVELUME_MOREGAMES} ${CMAKE_SOURCE_DIR}/assets/settings.json)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
  string(REGEX REPLACE "^assets/" "" rel ${rel})
  set(dst ${TRAVELUME_DATA_DIR}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
                     DEPENDS ${src} VERBATIM)
  list(APPEND TRAVELUME_COPIED ${dst})
endforeach()

# The lists' pictures, each at the size its SVG declares (428 x 274 featured, 195 x 190 tile).
find_program(TRAVELUME_RSVG_CONVERT rsvg-convert)
if(NOT TRAVELUME_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the pictures of moreGames/art")
endif()
file(GLOB TRAVELUME_MOREGAMES_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/moreGames/art/*.svg)
foreach(svg ${TRAVELUME_MOREGAMES_ART})
  get_filename_component(name ${svg} NAME_WLE)
  set(dst ${TRAVELUME_DATA_DIR}/moreGames/${name}.png)
  add_custom_command(OUTPUT ${dst}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${TRAVELUME_DATA_DIR}/moreGames
                     COMMAND ${TRAVELUME_RSVG_CONVERT} --format=png --output=${dst} ${svg}
                     DEPENDS ${svg} COMMENT "Rendering more-games picture ${name}" VERBATIM)
  list(APPEND TRAVELUME_COPIED ${dst})
endforeach()

# The walkthrough hint pages (travelume_hints), made from the chapters' walkthrough files.
if(NOT TARGET travelume_hintpages)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/hintpages ${CMAKE_BINARY_DIR}/tools/hintpages)
endif()

add_custom_target(travelume_assets ALL DEPENDS ${TRAVELUME_COPIED})
foreach(part travelume_library travelume_sounds travelume_hints)
  if(TARGET ${part})
    add_dependencies(travelume_assets ${part})
  endif()
endforeach()
