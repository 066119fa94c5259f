# cubenor_library(NAME DIR [QT] DEPS ...)
# One static library per folder: every .cpp of DIR (not of its sub-folders).
# Pure model libraries get the strict floating-point flags; QT libraries get AUTOMOC.
function(cubenor_library name dir)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${dir}/*.h")
  if(NOT sources)
    # A layer whose folder holds no source yet: keep its name linkable.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${name} PRIVATE cubenor_model_flags)
  endif()
endfunction()

# cubenor_test(NAME DIR [ENV k=v ...] [LABELS ...] [TIMEOUT seconds] DEPS ...)
# One GoogleTest executable per test folder; test cases are discovered when CTest runs,
# so a test main that needs a display never runs at build time. A test that hangs (a modal
# box that never shows, say) fails after two minutes instead of holding up the whole run.
function(cubenor_test name dir)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;ENV;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE CUBENOR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  # Empty property values would shift the name/value pairs: pass only those that are set.
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT})
  if(ARG_ENV)
    list(APPEND properties ENVIRONMENT "${ARG_ENV}")
  endif()
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  # Tests on the shared X server look at what it shows: one at a time, or another test's
  # windows would lie over theirs.
  if("gl" IN_LIST ARG_LABELS OR "x11" IN_LIST ARG_LABELS)
    list(APPEND properties RESOURCE_LOCK shared_x_server)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()
