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
  target_include_directories(${name} PUBLIC ${PRAVELLO_SRC})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

