# Run by cpack on the packages it made (CPACK_POST_BUILD_SCRIPTS). CPack's zip holds the
# files in the order the file system lists the stage, which differs from one file system to
# the next; the zip is made again from the same stage, its files in sorted order, each with
# the time SOURCE_DATE_EPOCH. A zip's times are local times: those of UTC.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.zip$")
    continue()
  endif()
  get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
  file(GLOB_RECURSE members RELATIVE "${top}" "${CPACK_TEMPORARY_DIRECTORY}/*")
  file(REMOVE "${package}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CPACK_SOURCE_DATE_EPOCH} TZ=UTC
            ${CMAKE_COMMAND} -E tar cf "${package}" --format=zip -- ${members}
    WORKING_DIRECTORY "${top}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
