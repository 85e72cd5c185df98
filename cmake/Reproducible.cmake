# The same commit builds to the same bytes, in any folder and at any time: no folder of the
# build reaches what is shipped, and every time stamp written is SOURCE_DATE_EPOCH.
# docs/packaging.md says how to check a download against it.

# SOURCE_DATE_EPOCH: the environment's, as Debian's tools set it; else the commit's time;
# else, in a tree that is no git checkout, the date of the changelog's newest entry, as
# dpkg takes it.
set(SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
set(epoch_origin "set in the environment")
if(SOURCE_DATE_EPOCH STREQUAL "")
  execute_process(COMMAND git rev-parse --show-toplevel
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE not_git ERROR_QUIET)
  # Only this tree's own repository, not one it happens to be unpacked in.
  if(NOT not_git AND git_top STREQUAL PROJECT_SOURCE_DIR)
    execute_process(COMMAND git log -1 --format=%ct%n%h
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" commit "${commit}")
    list(GET commit 0 SOURCE_DATE_EPOCH)
    list(GET commit 1 commit_hash)
    set(epoch_origin "the time of commit ${commit_hash}")
    # A package tree follows the commit it is built from: a new commit configures it again.
    # The trees with the tests keep the time of their last configure, which only the
    # resources' time stamps see, rather than relinking every test after each commit.
    if(NOT BUILD_TESTING)
      execute_process(COMMAND git rev-parse --path-format=absolute --git-path logs/HEAD
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(EXISTS "${head_log}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${head_log}")
      endif()
    endif()
  else()
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog trailer
         REGEX "^ -- .*  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*  " "" changelog_date "${trailer}")
    execute_process(COMMAND date -u -d "${changelog_date}" +%s
                    OUTPUT_VARIABLE SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(epoch_origin "the changelog's date, ${changelog_date}")
  endif()
endif()
if(NOT SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is no number of seconds: '${SOURCE_DATE_EPOCH}'")
endif()
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
string(TIMESTAMP epoch_utc "%Y-%m-%d %H:%M:%S UTC" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
message(STATUS "SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH} (${epoch_utc}), ${epoch_origin}")

# No folder in the objects: debug information, __FILE__ and the like name the sources from
# the top of the tree and the build folder as "build" (the last map that fits wins).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# A Windows program or DLL carries the time it was linked: none.
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# calculator_with_source_date(): the custom commands of the calling folder run with
# SOURCE_DATE_EPOCH set, for rcc, which stores each resource's time stamp from it.
function(calculator_with_source_date)
  set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
               "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH}")
endfunction()

# CPack (the .deb, the zip and the installer) takes its members' times from it; the
# generators read it from the environment, which the first file sets for them.
set(CPACK_SOURCE_DATE_EPOCH ${SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackSourceDate.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackStage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackDebRepack.cmake
                             ${CMAKE_CURRENT_LIST_DIR}/CPackZipOrder.cmake)
# Folders the install makes have the same mode under any umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
