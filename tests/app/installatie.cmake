# Installs the build into an empty prefix and checks what lands there: exactly the two programs
# and their two modules (which the installed programs find: the installed kvp packs a guide), the
# desktop entry (accepted by desktop-file-validate), the file type (which update-mime-database
# turns into the *.kvp glob), the icons at their sizes and the manual.
# Run as: cmake -DBUILD=<build folder> -DDOEL=<scratch folder> -DLIBDIR=<libdir> -P installatie.cmake
file(REMOVE_RECURSE ${DOEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${DOEL}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE fout)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${fout}")
endif()

set(verwacht
    bin/kolverpad
    bin/kvp
    ${LIBDIR}/kolverpad/libkvp_afdrukken.so
    ${LIBDIR}/kolverpad/libkvp_internetzip.so
    share/applications/kolverpad.desktop
    share/doc/kolverpad/handleiding.html
    share/icons/hicolor/128x128/apps/kolverpad.png
    share/icons/hicolor/48x48/apps/kolverpad.png
    share/icons/hicolor/64x64/apps/kolverpad.png
    share/icons/hicolor/scalable/apps/kolverpad.svg
    share/mime/packages/kolverpad.xml)
file(GLOB_RECURSE gevonden RELATIVE ${DOEL} ${DOEL}/*)
list(SORT gevonden)
if(NOT gevonden STREQUAL verwacht)
  message(FATAL_ERROR "installed files:\n  ${gevonden}\nexpected:\n  ${verwacht}")
endif()

foreach(programma kolverpad kvp)
  execute_process(COMMAND test -x ${DOEL}/bin/${programma} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bin/${programma} is not executable")
  endif()
endforeach()

# Packing needs the internet-and-zip module, which the installed program must find beside it.
set(gids ${DOEL}/proef/gids.kvp)
file(MAKE_DIRECTORY ${DOEL}/proef)
execute_process(COMMAND ${DOEL}/bin/kvp new ${gids} RESULT_VARIABLE rc ERROR_VARIABLE fout)
if(rc EQUAL 0)
  execute_process(COMMAND ${DOEL}/bin/kvp zip ${gids} RESULT_VARIABLE rc ERROR_VARIABLE fout)
endif()
if(NOT rc EQUAL 0 OR NOT EXISTS ${DOEL}/proef/gids.zip)
  message(FATAL_ERROR "the installed kvp could not pack a guide: ${fout}")
endif()

# A PNG keeps its width and height as 32-bit numbers from byte 16.
foreach(maat 48 64 128)
  file(READ ${DOEL}/share/icons/hicolor/${maat}x${maat}/apps/kolverpad.png kop HEX OFFSET 16 LIMIT 8)
  math(EXPR hex "${maat}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(LENGTH "${hex}" lengte)
  while(lengte LESS 8)
    string(PREPEND hex 0)
    string(LENGTH "${hex}" lengte)
  endwhile()
  if(NOT kop STREQUAL "${hex}${hex}")
    message(FATAL_ERROR "the ${maat}px icon is not ${maat}x${maat}: ${kop}")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${DOEL}/share/applications/kolverpad.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
if(NOT rc EQUAL 0 OR NOT uit STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${uit}")
endif()

execute_process(COMMAND update-mime-database ${DOEL}/share/mime RESULT_VARIABLE rc ERROR_VARIABLE fout)
file(READ ${DOEL}/share/mime/globs2 globs)
if(NOT rc EQUAL 0 OR NOT globs MATCHES "application/x-kolverpad:\\*\\.kvp")
  message(FATAL_ERROR "the file type is not known after update-mime-database: ${fout}${globs}")
endif()
message(STATUS "installed layout as expected")
