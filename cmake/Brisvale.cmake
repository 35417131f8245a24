# Shared build helpers: one static library per layer, one test executable per layer.

set(BV_SRC_DIR ${CMAKE_SOURCE_DIR}/src)

# Unity builds compile a target's files in batches, so that each batch loads the precompiled header
# and instantiates the shared templates once: eight files of code, or four of tests (their files are
# larger), keep every batch within seconds. Layers of view models, whose files each instantiate many
# stream operators, and the heaviest test programs take smaller batches (BATCH), their heaviest folders
# and files batches of their own (BATCHES). Batches can hide a missing include and let names from
# unnamed namespaces of one batch meet: BV_UNITY_BUILD=OFF compiles every file by itself, and a file's
# own helpers get names that say what they are for. A test fixture in an unnamed namespace is fine in
# a batch, so GCC's warning about it (meant for headers) is off.
option(BV_UNITY_BUILD "Compile each target's files in batches" ON)

# Tests that run many stream chains or a whole app compile by themselves in every test program: view-model,
# end-to-end and picture tests (about 3-5 CPU s each alone; two in a batch would pass the limit).
set(BV_UNITY_ALONE "(ViewModels?Test|EndToEndTest|PicturesTest)\\.cpp$")

#
# bv_unity(<target> <files per batch> [<folder or file> <files per batch>]...)
# A folder or file (relative to the calling folder) listed with a size of its own is batched apart from
# the target's other files, so that its heavy files (each about 3 CPU s or more alone) do not meet in one
# batch above about 5 s alone (up to twice that under eight parallel compiles); a file given 1 compiles alone.
# The other files keep the target's size and order.
function(bv_unity target batch)
  if(NOT BV_UNITY_BUILD)
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    set(key all)
    set(size ${batch})
    set(rest ${ARGN})
    if(source MATCHES "${BV_UNITY_ALONE}")
      get_filename_component(key ${source} NAME_WE)
      set(size 1)
      set(rest)
    endif()
    while(rest)
      list(POP_FRONT rest path n)
      set(full ${CMAKE_CURRENT_SOURCE_DIR}/${path})
      if(source STREQUAL full OR source MATCHES "^${full}/")
        string(MAKE_C_IDENTIFIER "${path}" key)
        set(size ${n})
        break()
      endif()
    endwhile()
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR index "${count_${key}} / ${size}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${key}_${index}")
  endforeach()
endfunction()

# Test programs' own files are not optimised: they run once, and unoptimised they compile about a third
# faster; the code they test keeps its flags. Their precompiled header is built the same way.
function(bv_test_flags target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

function(bv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
endfunction()

# The header reaches into Qt's widget module, which over half of all files include: its owners get the
# include folders of the GUI modules, but not their definitions, so that every target can use it.
function(bv_pch_includes owner)
  target_include_directories(${owner} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()

# A source includes the moc output of its own header at its end (#include "moc_<name>.cpp"), so that
# the meta-object code compiles with the header the source has already read. AUTOMOC's collection
# file of a target is then empty, or holds only the outputs of headers no source includes; it skips
# the precompiled header, which would cost it more than the few lines it compiles.
function(bv_moc_collection_without_pch target)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# One precompiled header for all code and one for all tests, built once each: a header of its own per
# target would cost every target seconds for the same work. The lowest layer and the test support
# library build them; everything else reuses theirs (the flags that matter to a precompiled header are
# the same across the tree). -Winvalid-pch says so if a target ever cannot use it.
function(bv_use_pch target)
  if(target STREQUAL "bv_rx")
    bv_pch_includes(bv_rx)
    target_precompile_headers(bv_rx PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
  else()
    target_precompile_headers(${target} REUSE_FROM bv_rx)
  endif()
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  bv_moc_collection_without_pch(${target})
endfunction()

# The tests' header adds GoogleTest. Its owner links nothing but QtCore and GoogleTest, so that no
# test-specific definition (QtTest defines each test folder's path) is baked into it.
function(bv_use_test_pch target)
  target_precompile_headers(${target} REUSE_FROM bv_testpch)
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  bv_moc_collection_without_pch(${target})
endfunction()

# bv_add_layer(<name> DEPS <targets...> [QT <Qt6 targets...>] [BATCH <files per batch>]
#              [BATCHES <folder or file> <files per batch>...])
# Globs every .cpp/.h under the calling folder into the static library bv_<name>.
function(bv_add_layer name)
  cmake_parse_arguments(ARG "" "BATCH" "DEPS;QT;BATCHES" ${ARGN})
  if(NOT ARG_BATCH)
    set(ARG_BATCH 8)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(bv_${name} STATIC ${sources})
  target_include_directories(bv_${name} PUBLIC ${BV_SRC_DIR})
  target_link_libraries(bv_${name} PUBLIC ${ARG_DEPS} Qt6::Core ${ARG_QT})
  bv_use_pch(bv_${name})
  bv_unity(bv_${name} ${ARG_BATCH} ${ARG_BATCHES})
  bv_warnings(bv_${name})
endfunction()

# bv_add_test(<name> DEPS <targets...> [BATCH <files per batch>] [BATCHES <file> <files per batch>...])
# Globs every .cpp under the calling folder into test_<name>, run by CTest offscreen.
function(bv_add_test name)
  cmake_parse_arguments(ARG "" "BATCH" "DEPS;BATCHES" ${ARGN})
  if(NOT ARG_BATCH)
    set(ARG_BATCH 4)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a layer's test program joins the build with its first test file
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${name} ${sources} ${headers})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} bv_testsupport GTest::gtest GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  bv_use_test_pch(test_${name})
  bv_unity(test_${name} ${ARG_BATCH} ${ARG_BATCHES})
  bv_test_flags(test_${name})
  bv_warnings(test_${name})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
