# Run by cpack on the staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS).

# The installer stores the time of every file it holds, and the stage was written just now:
# each staged file's time becomes SOURCE_DATE_EPOCH.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
if(staged)
  execute_process(COMMAND touch -h -d @${CPACK_SOURCE_DATE_EPOCH} ${staged}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

# CPack lists what the uninstaller deletes in the order the file system lists the stage,
# which differs from one file system to the next: here the same lists, sorted, the folders
# deepest first.
if(CPACK_GENERATOR STREQUAL "NSIS")
  file(GLOB_RECURSE files RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
       "${CPACK_TEMPORARY_DIRECTORY}/*")
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
       "${CPACK_TEMPORARY_DIRECTORY}/*")
  set(folders ${entries})
  list(REMOVE_ITEM folders ${files})
  list(REVERSE folders)
  set(CPACK_NSIS_DELETE_FILES "")
  foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND CPACK_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\${file}\"\n")
  endforeach()
  set(CPACK_NSIS_DELETE_DIRECTORIES "")
  foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND CPACK_NSIS_DELETE_DIRECTORIES "  RMDir \"$INSTDIR\\${folder}\"\n")
  endforeach()
endif()
