# pravello_module(NAME [SOURCES...] [EXCLUDE...] LIBS...): a static library of one source folder, by
# default every .cpp and .h in it; SOURCES names the files instead, EXCLUDE leaves files out of the
# folder's list (for a folder that holds two libraries). The folder's own CMakeLists calls it, so each
# subsystem states only what it links to.
function(pravello_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;EXCLUDE;LIBS" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  list(TRANSFORM ARG_EXCLUDE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  pravello_stage_headers(${name} ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# pravello_stage_headers(NAME FILES...): the headers among FILES become NAME's public include folder,
# linked into ${CMAKE_BINARY_DIR}/include/NAME/<folder from src>/. A library thus sees its own headers
# and those of the libraries it links, and an include from a layer above fails to compile; the include
# lines still read "framework/CScreenHelper.h". Linked, not copied, so an edited header needs no
# new configure run.
function(pravello_stage_headers name)
  file(RELATIVE_PATH folder ${PRAVELLO_SRC} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  # Start afresh, so a header removed or moved since the last run is no longer seen.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(file ${ARGN})
    if(file MATCHES "\\.h$")
      get_filename_component(file_name ${file} NAME)
      file(CREATE_LINK ${file} ${root}/${folder}/${file_name} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
endfunction()
