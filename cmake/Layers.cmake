# One library per folder of src/ and one test program per folder of tests/.

set(ZOK_LAYERS_FOLDER ${PROJECT_BINARY_DIR}/layers)
set(ZOK_INCLUDES_CHECK ${CMAKE_CURRENT_LIST_DIR}/IncludesFromSrc.cmake)

# zok_layer(<folder> [PUBLIC libs...] [PRIVATE libs...]) makes the library zok_<folder>.
# A main.cpp is left out: it belongs to the layer's program.
#
# A layer sees its own headers and those of the layers that it links, and no others: its include root
# holds a link to each of those folders of src/ alone, so an include from a layer above does not compile.
# Nor does the layer build while one of its files, main.cpp too, has an include that is not written from
# src/, since that would be found beside the file instead.
function(zok_layer folder)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    set(sources ${files})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(zok_${folder} STATIC ${sources})
    target_link_libraries(zok_${folder} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

    set(listed ${ZOK_LAYERS_FOLDER}/${folder}.files)
    set(checked ${ZOK_LAYERS_FOLDER}/${folder}.includes-checked)
    file(CONFIGURE OUTPUT ${listed} CONTENT "${files}" @ONLY)
    add_custom_command(OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DSOURCES=${listed} -DCHECKED=${checked} -P ${ZOK_INCLUDES_CHECK}
        DEPENDS ${files} ${listed} ${ZOK_INCLUDES_CHECK}
        COMMENT "Checking that the includes of ${folder} are written from src/" VERBATIM)
    add_custom_target(zok_${folder}_includes DEPENDS ${checked})
    add_dependencies(zok_${folder} zok_${folder}_includes)

    set(seen ${folder})
    foreach(library IN LISTS ARG_PUBLIC ARG_PRIVATE)
        if(TARGET ${library})
            get_target_property(below ${library} ZOK_LAYER_FOLDERS)
            if(below)
                list(APPEND seen ${below})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES seen)
    set_target_properties(zok_${folder} PROPERTIES ZOK_LAYER_FOLDERS "${seen}")
    target_include_directories(zok_${folder} PUBLIC $<BUILD_INTERFACE:${ZOK_LAYERS_FOLDER}/${folder}>)
    zok_layer_root(${ZOK_LAYERS_FOLDER}/${folder} ${seen})
endfunction()

# zok_layer_root(<root> folders...) makes <root> hold a link to each of those folders of src/, and nothing else.
function(zok_layer_root root)
    file(MAKE_DIRECTORY ${root})
    file(GLOB present RELATIVE ${root} LIST_DIRECTORIES true ${root}/*)
    foreach(name IN LISTS present)
        if(NOT name IN_LIST ARGN)
            # A link, which goes without what it leads to.
            file(REMOVE ${root}/${name})
        endif()
    endforeach()
    foreach(name IN LISTS ARGN)
        if(NOT IS_SYMLINK ${root}/${name})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
        endif()
    endforeach()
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
