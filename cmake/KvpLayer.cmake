# kvp_layer(name DEPS ...): one static library from every .cpp/.h in the calling folder.
# Files are globbed so that adding a file to a layer needs no edit here.
function(kvp_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    # A layer that has no code yet still gives a library, so that what links it builds.
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    # Written once: rewriting it at each configure would rebuild and relink every target.
    if(NOT EXISTS ${placeholder})
      file(WRITE ${placeholder} "// no sources yet\n")
    endif()
    set(sources ${placeholder})
  endif()
  add_library(${name} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${KVP_UNITY_BUILD})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()
