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
# Batches are cut per folder: a folder's files are batched among themselves, in name order, and each batch is
# named after its folder (unity_<folder>_<n>), so that a new or removed file changes only the batches of its
# own folder and the compiler cache keeps every other one. A folder with fewer files than a batch joins the
# batches of the folder above it (the target's own folder keeps "all"), so that small folders do not each
# cost a unit of their own.
# A folder or file (relative to the calling folder) listed with a size of its own gives the files under it that
# size, so that its heavy files (each about 3 CPU s or more alone) do not meet in one batch above about 5 s
# alone (up to twice that under eight parallel compiles); a file given a size is batched apart from its folder,
# and a file given 1 compiles alone.
function(bv_unity target batch)
  if(NOT BV_UNITY_BUILD)
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  # First the key and size of every file: its own name where it compiles apart, else its folder.
  set(batched)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    get_filename_component(folder ${rel} DIRECTORY)
    set(key "dir:${folder}")
    set(size ${batch})
    set(rest ${ARGN})
    if(source MATCHES "${BV_UNITY_ALONE}")
      get_filename_component(key ${source} NAME_WE)
      set(size 1)
      set(rest)
    endif()
    while(rest)
      list(POP_FRONT rest path n)
      if(rel STREQUAL path)
        string(MAKE_C_IDENTIFIER "${path}" key)
        set(size ${n})
        break()
      elseif(rel MATCHES "^${path}/")
        set(size ${n})
        break()
      endif()
    endwhile()
    if(key MATCHES "^dir:")
      # A folder's files of one size batch together.
      set(key "${key}:${size}")
      if(NOT DEFINED files_${key})
        list(APPEND batched ${key})
      endif()
      math(EXPR files_${key} "${files_${key}} + 1")
    endif()
    set(key_of_${source} ${key})
    set(size_of_${source} ${size})
  endforeach()
  # Small folders join the folder above them, deepest first, until each group fills a batch or reaches the
  # target's folder.
  foreach(key IN LISTS batched)
    set(into_${key} ${key})
  endforeach()
  set(moved TRUE)
  while(moved)
    set(moved FALSE)
    list(SORT batched)
    list(REVERSE batched)
    foreach(key IN LISTS batched)
      string(REGEX MATCH "^dir:(.*):([0-9]+)$" _ ${key})
      set(folder "${CMAKE_MATCH_1}")
      set(size ${CMAKE_MATCH_2})
      if(NOT into_${key} STREQUAL key OR folder STREQUAL "" OR files_${key} GREATER_EQUAL size)
        continue()
      endif()
      get_filename_component(parent "${folder}" DIRECTORY)
      set(up "dir:${parent}:${size}")
      if(NOT DEFINED files_${up})
        set(files_${up} 0)
        set(into_${up} ${up})
        list(APPEND batched ${up})
      endif()
      math(EXPR files_${up} "${files_${up}} + ${files_${key}}")
      set(into_${key} ${up})
      set(moved TRUE)
    endforeach()
  endwhile()
  foreach(source IN LISTS sources)
    if(NOT DEFINED key_of_${source})
      continue()
    endif()
    set(key ${key_of_${source}})
    set(size ${size_of_${source}})
    if(key MATCHES "^dir:")
      # Follow the joins to the group the folder's files batch in.
      while(NOT into_${key} STREQUAL key)
        set(key ${into_${key}})
      endwhile()
      string(REGEX MATCH "^dir:(.*):[0-9]+$" _ ${key})
      if(CMAKE_MATCH_1 STREQUAL "")
        set(name all)
      else()
        string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" name)
      endif()
      if(NOT size EQUAL batch)
        string(APPEND name "_by${size}")
      endif()
    else()
      set(name ${key})
    endif()
    if(NOT DEFINED count_${name})
      set(count_${name} 0)
    endif()
    math(EXPR index "${count_${name}} / ${size}")
    math(EXPR count_${name} "${count_${name}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${name}_${index}")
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
  # A subfolder with a CMakeLists.txt of its own is a test program of its own.
  file(GLOB_RECURSE programs LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(program IN LISTS programs)
    get_filename_component(folder ${program} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  if(NOT sources)
    return()  # a layer's test program joins the build with its first test file
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(program IN LISTS programs)
    get_filename_component(folder ${program} DIRECTORY)
    list(FILTER headers EXCLUDE REGEX "^${folder}/")
  endforeach()
  add_executable(test_${name} ${sources} ${headers})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} bv_testsupport GTest::gtest GTest::gmock)
  # The state resets of every layer the program links, directly or through another layer.
  set(todo ${ARG_DEPS})
  set(linked)
  while(todo)
    list(POP_FRONT todo dep)
    if(NOT TARGET ${dep} OR dep IN_LIST linked)
      continue()
    endif()
    list(APPEND linked ${dep})
    get_target_property(deps ${dep} INTERFACE_LINK_LIBRARIES)
    if(deps)
      list(APPEND todo ${deps})
    endif()
    string(REGEX REPLACE "^bv_" "bv_teststate_" state ${dep})
    if(TARGET ${state})
      target_link_libraries(test_${name} PRIVATE ${state})
    endif()
  endwhile()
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
