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
