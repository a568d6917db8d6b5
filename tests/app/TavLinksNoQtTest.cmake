# Fails when the till executable needs the Qt Test library: the script runner
# sends its own events, and the shipped program carries no test library.
# Run as: cmake -DBINARY=<path of tav> -P TavLinksNoQtTest.cmake
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -d ${BINARY}
                OUTPUT_VARIABLE dynamic ERROR_VARIABLE problem RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot read ${BINARY}: ${problem}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
string(REPLACE ";" "\n" needed "${needed}")
# A reading that found no libraries at all proves nothing.
if(NOT needed MATCHES "libQt6Core")
  message(FATAL_ERROR "no needed libraries read from ${BINARY}:\n${dynamic}")
endif()
if(needed MATCHES "libQt6Test")
  message(FATAL_ERROR "${BINARY} links Qt Test:\n${needed}")
endif()
