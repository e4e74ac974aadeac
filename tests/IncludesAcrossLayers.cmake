# Compiles one include in the include root of one layer, for each case: a layer sees its own headers and
# those of the layers beneath it, and not those of a layer above it or beside it. Then builds a small project
# of two layers, whose lower one reaches up by an include that is not written from src/ in each of the ways
# that would get past the include roots: the layer's own build refuses them.
#
#   cmake -DCOMPILER=c++ -DGENERATOR=Ninja -DLAYERS=<build>/layers -DLAYERS_RULE=cmake/Layers.cmake
#         -DWORK=<folder> -P IncludesAcrossLayers.cmake

set(cases
    # layer      header                   compiles
    "base        controls/Button.h        no"
    "base        platform/Clock.h         no"
    "display     zok/model/AppModel.h     no"
    "quillaby    controls/Button.h        no"
    "server      display/Sprite.h         no"
    "display     base/Text.h              yes"
    "controls    display/Sprite.h         yes"
    "zok         controls/Button.h        yes")

file(MAKE_DIRECTORY ${WORK})
set(failures 0)
foreach(case IN LISTS cases)
    string(REGEX REPLACE " +" ";" case "${case}")
    list(GET case 0 layer)
    list(GET case 1 header)
    list(GET case 2 compiles)
    set(source ${WORK}/${layer}.cpp)
    file(WRITE ${source} "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${LAYERS}/${layer} ${source}
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(compiles AND NOT result EQUAL 0)
        message(SEND_ERROR "${layer} cannot include ${header}:\n${errors}")
        math(EXPR failures "${failures} + 1")
    elseif(NOT compiles AND (result EQUAL 0 OR NOT errors MATCHES "${header}: No such file"))
        message(SEND_ERROR "${layer} includes ${header}, which lies in a layer above or beside it:\n${errors}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
set(project ${WORK}/two-layers)
file(REMOVE_RECURSE ${project})
file(WRITE ${project}/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(TwoLayers CXX)\ninclude(${LAYERS_RULE})\n"
     "zok_layer(server)\nzok_layer(base)\n")
file(WRITE ${project}/src/server/Limits.h "#pragma once\n")
file(WRITE ${project}/src/server/Limits.cpp "#include \"server/Limits.h\"\n")
file(WRITE ${project}/src/base/Text.h "#pragma once\n")
file(WRITE ${project}/src/base/Text.cpp "")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The project of two layers cannot be made:\n${errors}")
endif()

set(relative_cases
    # include in base/Text.cpp         builds
    "base/Text.h                       yes"
    "../server/Limits.h                no"
    "./../server/Limits.h              no"
    "base/../server/Limits.h           no"
    "${project}/src/server/Limits.h    no")
foreach(case IN LISTS relative_cases)
    string(REGEX REPLACE " +" ";" case "${case}")
    list(GET case 0 header)
    list(GET case 1 builds)
    file(WRITE ${project}/src/base/Text.cpp "#include \"${header}\"\n")
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${project}/build
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(builds AND NOT result EQUAL 0)
        message(SEND_ERROR "base cannot include ${header}:\n${output}${errors}")
        math(EXPR failures "${failures} + 1")
    elseif(NOT builds AND (result EQUAL 0 OR NOT "${output}${errors}" MATCHES "not written from src/"))
        message(SEND_ERROR "base builds with the include ${header}, which is not written from src/:\n${output}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} of the cases failed")
endif()
