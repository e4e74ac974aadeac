# One library per folder of src/ and one test program per folder of tests/.

# zok_layer(<folder> [PUBLIC libs...] [PRIVATE libs...]) makes the library zok_<folder>.
# A main.cpp is left out: it belongs to the layer's program.
function(zok_layer folder)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(zok_${folder} STATIC ${sources})
    target_include_directories(zok_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zok_${folder} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# zok_tests(<folder> libs...) makes a program of the sources in tests/<folder>, named
# after the folder's last segment: base-tests.
function(zok_tests folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(${name}-tests ${sources})
    target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gmock_main)
    set_target_properties(${name}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_dependencies(all-tests ${name}-tests)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
