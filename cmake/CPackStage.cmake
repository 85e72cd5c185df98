# Run by cpack on the staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS).

# The installer stores the time of every file it holds, and the stage was written just now:
# each staged file's time becomes SOURCE_DATE_EPOCH.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
if(staged)
  execute_process(COMMAND touch -h -d @${CPACK_SOURCE_DATE_EPOCH} ${staged}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
