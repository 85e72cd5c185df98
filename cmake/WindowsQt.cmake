# Qt for Windows as scripts/build-qt-windows builds it, with the host Qt's tools (moc, rcc,
# uic). QT_WINDOWS_DIR names another build of the same Qt.
set(QT_WINDOWS_DIR "" CACHE PATH "Qt for Windows (default: the one scripts/build-qt-windows builds)")
if(NOT QT_WINDOWS_DIR)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(cache_home "$ENV{XDG_CACHE_HOME}")
  else()
    set(cache_home "$ENV{HOME}/.cache")
  endif()
  set(QT_WINDOWS_DIR "${cache_home}/zorvell-calculator/qt-6.4.2-x86_64-w64-mingw32")
endif()
if(NOT EXISTS "${QT_WINDOWS_DIR}/.recipe")
  message(FATAL_ERROR "No finished Qt for Windows in ${QT_WINDOWS_DIR}: run scripts/build-qt-windows")
endif()
list(APPEND CMAKE_PREFIX_PATH "${QT_WINDOWS_DIR}")
list(APPEND CMAKE_FIND_ROOT_PATH "${QT_WINDOWS_DIR}")
set(QT_HOST_PATH /usr)
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE host_multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake)

# The mingw runtime DLLs the program loads: the C++ library and libgcc beside the compiler,
# winpthreads in the target's own library folder.
set(MINGW_RUNTIME_DLLS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The mingw runtime ${dll} is missing")
  endif()
  list(APPEND MINGW_RUNTIME_DLLS "${found}")
endforeach()
set(mingw_runtime_dirs)
foreach(dll IN LISTS MINGW_RUNTIME_DLLS)
  get_filename_component(dir "${dll}" DIRECTORY)
  list(APPEND mingw_runtime_dirs "${dir}")
endforeach()
list(REMOVE_DUPLICATES mingw_runtime_dirs)

# The tests run under Wine through the runner the preset names, which is told where Qt, the
# mingw runtime, the fonts and the build's own Wine prefix are.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(JOIN mingw_runtime_dirs ":" runtime_path)
  # The offscreen platform on Windows has no fontconfig: it reads the fonts of one folder,
  # here the faces the Linux tests render with.
  set(WINE_TEST_FONTS ${CMAKE_BINARY_DIR}/test-fonts)
  file(MAKE_DIRECTORY ${WINE_TEST_FONTS})
  file(GLOB faces /usr/share/fonts/truetype/liberation2/*.ttf
       /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
       /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
       /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
       /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
       /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf)
  foreach(face IN LISTS faces)
    get_filename_component(name ${face} NAME)
    file(CREATE_LINK ${face} ${WINE_TEST_FONTS}/${name} SYMBOLIC)
  endforeach()
  set(CMAKE_CROSSCOMPILING_EMULATOR
      "${CMAKE_CROSSCOMPILING_EMULATOR};--qt;${QT_WINDOWS_DIR};--dlls;${runtime_path};--fonts;${WINE_TEST_FONTS};--prefix;${CMAKE_BINARY_DIR}/wine-prefix;--")
endif()
