# What the two programs load before their first line runs: nothing of the network, zip packages or
# printing, which their modules bring in on first use. A layer that links one of those libraries
# again would make every start load it and what it pulls in.
# Run as: cmake -DPROGRAMMAS=<program>;<program> -P opstartbibliotheken.cmake
set(verboden libQt6Network libQt6PrintSupport libzip libcrypto libgssapi_krb5 libproxy)
foreach(programma ${PROGRAMMAS})
  execute_process(COMMAND ldd ${programma} RESULT_VARIABLE rc OUTPUT_VARIABLE lijst
                  ERROR_VARIABLE fout)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd ${programma}: ${fout}")
  endif()
  if(NOT lijst MATCHES "libQt6Core")
    message(FATAL_ERROR "ldd ${programma} did not list the libraries: ${lijst}")
  endif()
  foreach(bibliotheek ${verboden})
    if(lijst MATCHES "${bibliotheek}[.]so")
      message(FATAL_ERROR "${programma} loads ${bibliotheek} at start:\n${lijst}")
    endif()
  endforeach()
endforeach()
message(STATUS "no network, zip or print library at start")
