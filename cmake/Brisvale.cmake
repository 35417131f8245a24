# Shared build helpers: one static library per layer, one test executable per layer.

set(BV_SRC_DIR ${CMAKE_SOURCE_DIR}/src)

function(bv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
endfunction()

# bv_add_layer(<name> DEPS <targets...> [QT <Qt6 targets...>])
# Globs every .cpp/.h under the calling folder into the static library bv_<name>.
function(bv_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;QT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(bv_${name} STATIC ${sources})
  target_include_directories(bv_${name} PUBLIC ${BV_SRC_DIR})
  target_link_libraries(bv_${name} PUBLIC ${ARG_DEPS} Qt6::Core ${ARG_QT})
  target_precompile_headers(bv_${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
  bv_warnings(bv_${name})
endfunction()

# bv_add_test(<name> DEPS <targets...>)
# Globs every .cpp under the calling folder into test_<name>, run by CTest offscreen.
function(bv_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} bv_testsupport GTest::gtest GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_precompile_headers(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h <gtest/gtest.h>)
  bv_warnings(test_${name})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
