# Fails when the program at PROGRAM needs a library of Qt WebEngine, Qt Quick or Qt Qml, itself or
# through another library: the map's module brings them when the map is first opened.
# Run as a script: cmake -DPROGRAM=<file> -P this file.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE linked RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "libQt6(WebEngine|Quick|Qml)[A-Za-z]*\\.so" heavy "${linked}")
if(heavy)
  list(REMOVE_DUPLICATES heavy)
  message(FATAL_ERROR "${PROGRAM} links ${heavy}")
endif()
