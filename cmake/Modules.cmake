# Our code builds with warnings as errors; third-party headers come in as system includes.
function(pelio_warnings target)
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
  # GCC 12 reports -Wrestrict inside libstdc++'s own string code at -O2 (a known false
  # positive, fixed in GCC 13); it says nothing about our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # The build's own paths come from a generated header (BuildPaths.h), not the command line,
  # so objects of two checkouts share the compiler cache wherever they do not use them.
  target_include_directories(${target} PRIVATE ${PELIO_GENERATED_DIR})
  target_compile_definitions(${target} PRIVATE PELIO_PLATFORM="${PELIO_PLATFORM}")
endfunction()

# pelio_module(NAME DIR LIBS ... [EXCLUDE paths...]): a static library of every .cpp under DIR.
# A folder with no sources yet becomes an interface library, so dependants still link.
function(pelio_module name dir)
  cmake_parse_arguments(M "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex ${M_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}(/|$)")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_LIBS})
    pelio_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_LIBS})
  endif()
endfunction()

# pelio_tests(NAME DIR LIBS ...): one GoogleTest executable of every .cpp under DIR.
function(pelio_tests name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  pelio_warnings(${name})
  add_dependencies(${name} pelio_assets)
  # Plain parameter indices in test names: printed values can hold addresses.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "PELIO_ASSET_DIR=${CMAKE_BINARY_DIR}/assets;SDL_AUDIODRIVER=dummy")
endfunction()
