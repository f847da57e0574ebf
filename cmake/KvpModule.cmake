# kvp_module(name): a module, a shared library that the program loads on first use
# (platform/module.h). The program looks for its modules in its own library folder: installed,
# <prefix>/<libdir>/kolverpad; in the build, the same folder relative to src/app, where the two
# programs are built, so that they carry one run path ($ORIGIN/../<libdir>/kolverpad) in the build
# and installed. The other programs of the build (tests, benchmarks) have the folder on their
# run path.
include(GNUInstallDirs)
set(KVP_MODULE_INSTALL_MAP ${CMAKE_INSTALL_LIBDIR}/kolverpad)
file(RELATIVE_PATH kvp_naar_modules ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/kolverpad)
get_filename_component(KVP_MODULE_MAP ${PROJECT_BINARY_DIR}/src/app/${kvp_naar_modules} ABSOLUTE)
list(APPEND CMAKE_BUILD_RPATH ${KVP_MODULE_MAP})

function(kvp_module name)
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${KVP_MODULE_MAP}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
  install(TARGETS ${name} LIBRARY DESTINATION ${KVP_MODULE_INSTALL_MAP})
endfunction()

# kvp_programma(name): one of the programs that are installed, with the run path to its modules.
function(kvp_programma name)
  set_target_properties(${name} PROPERTIES
    INSTALL_RPATH "$ORIGIN/${kvp_naar_modules}"
    BUILD_WITH_INSTALL_RPATH ON)
endfunction()
