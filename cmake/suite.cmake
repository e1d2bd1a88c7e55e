# The one rule of the layout: in every folder, what needs no widgets lies under a core/ folder
# and builds into <name>_core, which links Qt Core only (and other cores); everything else
# builds into <name>_gui over the widgets; a program's main.cpp builds into its executable.
#
#   suite_folder(<name> [PROGRAM <executable>] [PARTS <subfolder>...]
#                [CORE_LINKS <target>...] [GUI_LINKS <target>...])
#
# PARTS are subfolders that follow the same rule (Orbex's main/, views/, ...); without them the
# folder itself is the only part. A part's core/ may have folders of its own.
function(suite_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM" "PARTS;CORE_LINKS;GUI_LINKS")
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(parts ${arg_PARTS})
  if(NOT parts)
    set(parts .)
  endif()
  set(core_globs "")
  set(gui_globs "")
  foreach(part ${parts})
    set(base ${dir}/${part})
    if(part STREQUAL ".")
      set(base ${dir})
    endif()
    list(APPEND core_globs ${base}/core/*.cpp ${base}/core/*.h)
    list(APPEND gui_globs ${base}/*.cpp ${base}/*.h)
  endforeach()
  file(GLOB_RECURSE core_sources CONFIGURE_DEPENDS ${core_globs})
  file(GLOB gui_sources CONFIGURE_DEPENDS ${gui_globs})
  list(REMOVE_ITEM gui_sources ${dir}/main.cpp)

  set(gui_links ${arg_GUI_LINKS})
  if(core_sources)
    add_library(${name}_core STATIC ${core_sources})
    target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_core PUBLIC ${arg_CORE_LINKS} Qt6::Core)
    list(PREPEND gui_links ${name}_core)
  endif()
  if(gui_sources)
    add_library(${name}_gui STATIC ${gui_sources})
    target_include_directories(${name}_gui PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_gui PUBLIC ${gui_links} Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
  if(arg_PROGRAM)
    add_executable(${arg_PROGRAM} ${dir}/main.cpp)
    target_link_libraries(${arg_PROGRAM} PRIVATE ${name}_gui platform_gui)
  endif()
endfunction()

# Tests are registered one way, each with a time limit (TIMEOUT, else the suite's default):
#
#   suite_test(<executable> SOURCES <file or glob>... [LIBS <target>...] [CORE] [TIMEOUT <s>])
#     a GoogleTest program whose cases CTest discovers; CORE: it links no widgets and runs
#     under a QCoreApplication, otherwise under a QApplication on the offscreen platform.
#   suite_test(<name> COMMAND <command>... [TIMEOUT <s>])
#     one test that runs a command.
set(SUITE_TEST_TIMEOUT 120)
function(suite_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CORE" "TIMEOUT" "SOURCES;LIBS;COMMAND")
  set(timeout ${SUITE_TEST_TIMEOUT})
  if(arg_TIMEOUT)
    set(timeout ${arg_TIMEOUT})
  endif()
  if(arg_COMMAND)
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
  add_executable(${name} ${sources})
  if(arg_CORE)
    target_link_libraries(${name} PRIVATE ${arg_LIBS} test_support_core test_core_main)
  else()
    target_link_libraries(${name} PRIVATE ${arg_LIBS} test_support test_main)
  endif()
  # Test programs stay out of the program folder.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${timeout})
endfunction()
