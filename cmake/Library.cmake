# Bakes the asset library: every assets/library/*.svg becomes data/library/<Entry>.json plus its
# PNG pages (docs/asset-library.md). One command per entry, so Ninja bakes them in parallel and a
# build re-bakes only entries whose SVG, included pieces (through the depfile) or baker changed.
# Subfolders (assets/library/landmarks/ …) hold shared pieces that entries include; they are not
# entries themselves.
if(NOT TARGET travelume_baker)
  message(WARNING "travelume_baker is not built; the asset library is not baked")
  return()
endif()

set(TRAVELUME_LIBRARY_SOURCE ${CMAKE_SOURCE_DIR}/assets/library)
set(TRAVELUME_LIBRARY_OUT ${TRAVELUME_DATA_DIR}/library)
set(TRAVELUME_LIBRARY_DEPS ${CMAKE_BINARY_DIR}/library-deps)
set(TRAVELUME_BAKE_SCALE 2 CACHE STRING "Pixels per canvas unit of the baked library pictures")
file(MAKE_DIRECTORY ${TRAVELUME_LIBRARY_OUT} ${TRAVELUME_LIBRARY_DEPS})

file(GLOB TRAVELUME_LIBRARY_SVGS CONFIGURE_DEPENDS ${TRAVELUME_LIBRARY_SOURCE}/*.svg)
set(TRAVELUME_LIBRARY_MANIFESTS)
foreach(svg ${TRAVELUME_LIBRARY_SVGS})
  get_filename_component(entry ${svg} NAME_WLE)
  set(manifest ${TRAVELUME_LIBRARY_OUT}/${entry}.json)
  set(depfile ${TRAVELUME_LIBRARY_DEPS}/${entry}.d)
  add_custom_command(
    OUTPUT ${manifest}
    COMMAND travelume_baker ${svg} ${TRAVELUME_LIBRARY_OUT}
            --scale ${TRAVELUME_BAKE_SCALE} --depfile ${depfile}
    DEPENDS ${svg} travelume_baker
    DEPFILE ${depfile}
    COMMENT "Baking library entry ${entry}"
    VERBATIM)
  list(APPEND TRAVELUME_LIBRARY_MANIFESTS ${manifest})
endforeach()

add_custom_target(travelume_library ALL DEPENDS ${TRAVELUME_LIBRARY_MANIFESTS})
