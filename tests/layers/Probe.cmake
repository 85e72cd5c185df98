# Compiles a probe that includes HEADER with the include paths and definitions of a library's
# own sources (INCLUDES and DEFINES, lists) and checks the compiler's answer: EXPECT "refused" passes only
# where the compiler does not find that very header, "allowed" only where the probe compiles.
#   cmake -DCOMPILER=... -DINCLUDES=... -DDEFINES=... -DHEADER=... -DEXPECT=refused|allowed -DPROBE=... -P Probe.cmake
list(TRANSFORM INCLUDES PREPEND -I)
list(TRANSFORM DEFINES PREPEND -D)
file(WRITE ${PROBE} "#include \"${HEADER}\"\n")
execute_process(
  COMMAND ${COMPILER} ${INCLUDES} ${DEFINES} -std=c++20 -fPIC -fsyntax-only ${PROBE}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors
  OUTPUT_QUIET)
string(REPLACE "." "\\." header_pattern "${HEADER}")
if(EXPECT STREQUAL "refused")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} compiled where it must not be found")
  endif()
  if(NOT errors MATCHES "${header_pattern}: No such file or directory")
    message(FATAL_ERROR "The probe failed, but not for want of ${HEADER}:\n${errors}")
  endif()
  message(STATUS "${HEADER} is not found, as it must not be:\n${errors}")
elseif(EXPECT STREQUAL "allowed")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${HEADER} did not compile where it is allowed:\n${errors}")
  endif()
  message(STATUS "${HEADER} compiles")
else()
  message(FATAL_ERROR "EXPECT is refused or allowed, not '${EXPECT}'")
endif()
