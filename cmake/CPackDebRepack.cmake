# Run by cpack on the packages it made (CPACK_POST_BUILD_SCRIPTS). CPack's .deb gives its
# members (debian-binary, control.tar.gz, data.tar.gz) the modes the umask left on them, so
# the same sources built under another umask give other bytes. dpkg-deb, Debian's own tool,
# packs the same stage with fixed modes, owner root, every time SOURCE_DATE_EPOCH at most and
# the files in sorted order; gzip -9, which gives the same bytes on any number of cores.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  find_program(DPKG_DEB dpkg-deb)
  if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb packs the .deb: it comes with dpkg")
  endif()
  set(stage "${CPACK_TEMPORARY_DIRECTORY}")
  set(root "${CPACK_TOPLEVEL_DIRECTORY}/dpkg-deb-root")
  file(REMOVE_RECURSE "${root}")
  set(folder_mode DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(MAKE_DIRECTORY "${root}/DEBIAN")
  file(CHMOD "${root}" "${root}/DEBIAN" ${folder_mode})
  file(COPY "${stage}/usr" DESTINATION "${root}")
  file(COPY "${stage}/md5sums" DESTINATION "${root}/DEBIAN"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  # CPack's Installed-Size adds up what the files and folders take on this file system (a
  # folder is 4 KiB on ext4, less on tmpfs); counted instead as dpkg-gencontrol counts it:
  # each file's size in KiB, rounded up, and 1 KiB for each folder.
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/usr/*")
  set(kib 1)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}" OR IS_SYMLINK "${entry}")
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE "${entry}" bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  file(READ "${stage}/control" control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control
         "${control}")
  file(WRITE "${root}/DEBIAN/control" "${control}")
  file(CHMOD "${root}/DEBIAN/control" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(REMOVE "${package}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CPACK_SOURCE_DATE_EPOCH}
            "${DPKG_DEB}" --root-owner-group -Zgzip -z9 --build "${root}" "${package}"
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
