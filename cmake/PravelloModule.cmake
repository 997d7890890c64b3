# pravello_module(NAME DIR LIBS...): a static library of every .cpp in one source folder.
# The folder's own CMakeLists calls it, so each subsystem states only what it links to.
function(pravello_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PRAVELLO_SRC})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()
