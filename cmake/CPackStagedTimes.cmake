# Run by cpack on the staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS): each
# file's time becomes SOURCE_DATE_EPOCH, since the installer stores the time of every file
# it holds and the stages were written just now.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
if(staged)
  execute_process(COMMAND touch -h -d @${CPACK_SOURCE_DATE_EPOCH} ${staged}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
