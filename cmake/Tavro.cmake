# Small helpers so that every folder declares itself in a few lines.

set(TAVRO_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # In a unity batch each file is an included one, and GCC then warns about every
  # test fixture in an anonymous namespace.
  list(APPEND TAVRO_WARNINGS -Wno-subobject-linkage)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Clang also warns where a brace list leaves later members to their defaults, which
  # this code does on purpose (GCC does not warn there).
  list(APPEND TAVRO_WARNINGS -Wno-missing-field-initializers)
endif()

# Unity builds compile a folder's files in batches as one translation unit. The
# files listed in UnityAlone.cmake define file-local names that a neighbour also
# defines: they are batched only with files they do not clash with, as listed in
# UnityGroups.cmake (scripts/unity-groups.py writes it); a listed file without a
# group compiles on its own.
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/UnityGroups.cmake OPTIONAL)
# The batch size comes from CMAKE_UNITY_BUILD_BATCH_SIZE (./test sets it).
if(CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(TAVRO_UNITY_BATCH ${CMAKE_UNITY_BUILD_BATCH_SIZE})
else()
  set(TAVRO_UNITY_BATCH 16)
endif()
function(tavro_unity_alone target srcs)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
  set(n 0)
  foreach(f ${srcs})
    if(NOT f MATCHES "\\.(cpp|cxx|cc|c)$")
      continue()
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
    if(rel IN_LIST TAVRO_UNITY_ALONE)
      list(FIND TAVRO_UNITY_GROUPS ${rel} at)
      if(at GREATER -1)
        math(EXPR at "${at} + 1")
        list(GET TAVRO_UNITY_GROUPS ${at} group)
        set_source_files_properties(${f} PROPERTIES UNITY_GROUP ${group})
      endif()
    else()
      math(EXPR batch "${n} / ${TAVRO_UNITY_BATCH}")
      math(EXPR n "${n} + 1")
      set_source_files_properties(${f} PROPERTIES UNITY_GROUP batch${batch})
    endif()
  endforeach()
endfunction()

# Headers nearly every file includes, parsed once per target instead of once per file.
set(TAVRO_PCH_CORE <QObject> <QString> <QStringList> <QList> <QHash> <QMap> <QVariant>
  <QDateTime> <QRegularExpression> <functional> <map> <memory> <optional> <string> <vector>)
# Off: measured on the unity build, loading the precompiled headers cost about what
# parsing them did, and building them cost more than they saved.
option(TAVRO_PCH "Precompile the common headers" OFF)
# The test programs' batches are another matter under Clang: each parses the same Qt,
# GoogleTest and JSON headers and instantiates the same templates, and a header
# precompiled once with its templates instantiated (CMake's PCH_INSTANTIATE_TEMPLATES)
# took a third off a combat form batch. The programs share two such headers, one per
# kind of main (tests/CMakeLists.txt). Under GCC it saved nothing, so it stays off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(tavro_test_pch_default ON)
else()
  set(tavro_test_pch_default OFF)
endif()
option(TAVRO_TEST_PCH "Test programs share precompiled common headers" ${tavro_test_pch_default})

# tavro_library(<target> [DEPS ...])
# A library made of every .cpp/.h in the current folder (not recursive). Static by
# default; BUILD_SHARED_LIBS=ON (the test build) makes it shared, so the test
# programs load one copy instead of each carrying its own.
function(tavro_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} ${srcs})
  tavro_unity_alone(${name} "${srcs}")
  if(TAVRO_PCH)
    if("${ARG_DEPS}" MATCHES "Qt6::|tavro_")
      target_precompile_headers(${name} PRIVATE ${TAVRO_PCH_CORE})
    else()
      target_precompile_headers(${name} PRIVATE <functional> <map> <memory> <optional> <string> <vector>)
    endif()
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TAVRO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Tests that compare durations, or wait a bounded time for windows to settle: they
# run after the others, one at a time (label "timed"), since beside a full parallel
# run their clocks measure the load, not the program. A program that holds some says TIMED.
set(TAVRO_TIMED_TESTS "WorkLimitsTest.*:WorkShares.*:AnswerShares.*:StorageLimits.*:Shutdown.*:MergeIni.ManyKeys*:Beneficio.HostileTexts*:ProgramaTelasTest.*")

# tavro_add_gtest_runs(<target> <prefix> <shards> <timed> <filter> <environment>)
# Registers a test program with CTest as whole-program runs: <shards> processes
# that split its tests between them (GoogleTest's sharding), and where <timed>,
# one more run of its timed tests. A process per test cost more than the tests.
function(tavro_add_gtest_runs name prefix shards timed filter env)
  if(filter STREQUAL "")
    set(filter "*")
  endif()
  # Tests that need a process of their own (ALONE): left out of the shards, one run each.
  set(alone "${TAVRO_ALONE_TESTS}")
  set(exclude "${TAVRO_TIMED_TESTS}")
  foreach(t ${alone})
    string(APPEND exclude ":${t}")
  endforeach()
  set(results ${CMAKE_BINARY_DIR}/gtest-results)
  foreach(i RANGE 1 ${shards})
    math(EXPR index "${i} - 1")
    set(test_name "${prefix}${name}")
    if(shards GREATER 1)
      set(test_name "${test_name}:${i}/${shards}")
    endif()
    string(REGEX REPLACE "[:/]" "-" out "${prefix}${name}-${i}")
    add_test(NAME ${test_name} COMMAND ${name})
    # A fresh build has no recorded times: the long, split programs start first.
    set_tests_properties(${test_name} PROPERTIES TIMEOUT 1800 COST ${shards}
      ENVIRONMENT "${env};GTEST_FILTER=${filter}-${exclude};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};GTEST_OUTPUT=xml:${results}/${out}.xml")
  endforeach()
  foreach(t ${alone})
    set(test_name "${prefix}${t}")
    string(REGEX REPLACE "[:/]" "-" out "${prefix}${name}-${t}")
    add_test(NAME ${test_name} COMMAND ${name})
    set_tests_properties(${test_name} PROPERTIES TIMEOUT 600
      ENVIRONMENT "${env};GTEST_FILTER=${t};GTEST_OUTPUT=xml:${results}/${out}.xml")
  endforeach()
  if(timed AND filter STREQUAL "*")
    set(test_name "${prefix}${name}:timed")
    string(REGEX REPLACE "[:/]" "-" out "${prefix}${name}-timed")
    add_test(NAME ${test_name} COMMAND ${name})
    set_tests_properties(${test_name} PROPERTIES TIMEOUT 1800 LABELS timed
      ENVIRONMENT "${env};GTEST_FILTER=${TAVRO_TIMED_TESTS};GTEST_OUTPUT=xml:${results}/${out}.xml")
  endif()
endfunction()

# tavro_test(<target> [GUI] [TIMED] [SHARDS n] [DEPS ...])
# One test executable made of every .cpp in the current folder, registered with CTest.
# GUI tests get a QApplication (offscreen); the others a QCoreApplication. SHARDS
# splits a long program over several processes so a parallel run can spread it.
function(tavro_test name)
  cmake_parse_arguments(ARG "GUI;TIMED" "SHARDS" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs})
  tavro_unity_alone(${name} "${srcs}")
  target_compile_options(${name} PRIVATE ${TAVRO_WARNINGS})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE tavro_test_main_gui ${ARG_DEPS})
    set(donor tavro_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE tavro_test_main ${ARG_DEPS})
    set(donor tavro_test_main)
  endif()
  if(TAVRO_PCH OR TAVRO_TEST_PCH)
    # The test headers are the same for every program: one precompiled copy each kind.
    target_precompile_headers(${name} REUSE_FROM ${donor})
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  set_property(TARGET ${name} PROPERTY TAVRO_SHARDS ${ARG_SHARDS})
  set_property(TARGET ${name} PROPERTY TAVRO_TIMED ${ARG_TIMED})
  tavro_add_gtest_runs(${name} "" ${ARG_SHARDS} "${ARG_TIMED}" "" "QT_QPA_PLATFORM=offscreen")
endfunction()
