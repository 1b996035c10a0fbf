# Shared build helpers. Each subsystem folder brings its own CMakeLists.txt;
# the parent folders pick up whichever subfolders exist, so a new subsystem
# needs no edit outside its own folder.

set(ORBISAL_WARNINGS -Wall -Wextra -Wpedantic)
# GCC 12 reports -Wrestrict inside libstdc++'s char_traits for ordinary
# std::string concatenations at -O3, a false positive of that release that
# says nothing about our code; later releases no longer report it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ORBISAL_WARNINGS -Wno-restrict)
endif()

function(orbisal_warnings target)
  target_compile_options(${target} PRIVATE ${ORBISAL_WARNINGS})
  if(ORBISAL_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds every immediate subfolder of the current source folder that has a
# CMakeLists.txt, in a fixed order (platform first, then alphabetical).
function(orbisal_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  if("platform" IN_LIST children)
    list(REMOVE_ITEM children platform)
    list(PREPEND children platform)
  endif()
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# orbisal_test(NAME name [QT] SOURCES ... LIBS ...)
# One GoogleTest executable; its cases are listed to CTest when the tests run.
# QT gives it a main that holds a QApplication for the whole run.
function(orbisal_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  if(T_QT)
    add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Widgets GTest::gtest)
  else()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  orbisal_warnings(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ORBISAL_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;QT_QPA_PLATFORM=offscreen")
endfunction()

# orbisal_bench(NAME name SOURCES ... LIBS ...)
function(orbisal_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  orbisal_warnings(${B_NAME})
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# orbisal_write_target_graph(<file>)
# Writes every target of the build with its type, source folder, sources and
# direct links (PRIVATE and PUBLIC, then those it passes on) to <file>, one
# tab-separated record a line, for scripts/check-include-links.py. Called
# once all folders are added. The file is rewritten only when it changes.
function(orbisal_write_target_graph file)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(lines "")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${children})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY")
        continue()
      endif()
      get_target_property(source_dir ${target} SOURCE_DIR)
      string(APPEND lines "target\t${target}\t${type}\t${source_dir}\n")
      foreach(record source:SOURCES link:LINK_LIBRARIES interface:INTERFACE_LINK_LIBRARIES)
        string(REPLACE ":" ";" record ${record})
        list(GET record 0 kind)
        list(GET record 1 property)
        get_target_property(values ${target} ${property})
        if(values)
          foreach(value IN LISTS values)
            string(APPEND lines "${kind}\t${target}\t${value}\n")
          endforeach()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL lines)
    file(WRITE ${file} "${lines}")
  endif()
endfunction()
