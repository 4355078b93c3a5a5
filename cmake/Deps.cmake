# Third-party libraries, all from Debian packages (see tools/install-deps.sh).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)

if(NOT TARGET OpenGL::GL)
  add_library(OpenGL::GL ALIAS OpenGL::OpenGL)
endif()

pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Glyphs are shaped and rasterised one by one for the glyph atlas.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
add_library(httplib INTERFACE)
target_link_libraries(httplib INTERFACE PkgConfig::HTTPLIB)

find_library(CHIPMUNK_LIB chipmunk REQUIRED)
add_library(chipmunk INTERFACE)
target_link_libraries(chipmunk INTERFACE ${CHIPMUNK_LIB} m)
target_include_directories(chipmunk SYSTEM INTERFACE /usr/include/chipmunk)

add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE /usr/include/stb)

# libcurl and SDL_mixer are opened at run time once the window is up (engine/core/LateLibrary.h),
# so the game compiles against their headers only and opens them by soname.
set(CMAKE_LINK_LIBRARY_USING_PELIO_NO_AS_NEEDED
    "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_PELIO_NO_AS_NEEDED_SUPPORTED TRUE)
function(pelio_late_library name imported macro fallback)
  get_target_property(_loc ${imported} LOCATION)
  set(_soname ${fallback})
  if(_loc AND CMAKE_OBJDUMP)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${_loc} OUTPUT_VARIABLE _dump ERROR_QUIET)
    if(_dump MATCHES "SONAME +([^\n ]+)")
      set(_soname ${CMAKE_MATCH_1})
    endif()
  endif()
  get_target_property(_inc ${imported} INTERFACE_INCLUDE_DIRECTORIES)
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${_inc})
  target_compile_definitions(${name} INTERFACE ${macro}="${_soname}")
  # LeakSanitizer misreads the dynamic thread-local storage of libraries opened after start and
  # stops the process at exit: sanitizer builds have the loader map these at start, and opening
  # them later finds them already loaded.
  if(PELIO_SANITIZE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:PELIO_NO_AS_NEEDED,${_loc}>")
  endif()
endfunction()
pelio_late_library(curl_headers CURL::libcurl PELIO_CURL_SONAME libcurl.so.4)
pelio_late_library(sdl2_mixer_headers SDL2_mixer::SDL2_mixer PELIO_MIXER_SONAME libSDL2_mixer-2.0.so.0)
