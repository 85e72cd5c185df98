# Read by cpack before each generator (CPACK_PROJECT_CONFIG_FILE): the archives' members
# (the .deb's, the zip's) and their gzip headers take their times from SOURCE_DATE_EPOCH.
message(STATUS "SOURCE_DATE_EPOCH=${CPACK_SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SOURCE_DATE_EPOCH})
