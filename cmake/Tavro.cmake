# Small helpers so that every folder declares itself in a few lines.

set(TAVRO_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# tavro_library(<target> [DEPS ...])
# A library made of every .cpp/.h in the current folder (not recursive).
function(tavro_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TAVRO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tavro_test(<target> [GUI] [DEPS ...])
# One test executable made of every .cpp in the current folder, registered with CTest.
# GUI tests get a QApplication (offscreen); the others a QCoreApplication.
function(tavro_test name)
  cmake_parse_arguments(ARG "GUI" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${TAVRO_WARNINGS})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE tavro_test_main_gui ${ARG_DEPS})
  else()
    target_link_libraries(${name} PRIVATE tavro_test_main ${ARG_DEPS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
