# Compiles one include in the include root of one layer, for each case: a layer sees its own headers and
# those of the layers beneath it, and not those of a layer above it or beside it.
#
#   cmake -DCOMPILER=c++ -DLAYERS=<build>/layers -DWORK=<folder> -P IncludesAcrossLayers.cmake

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
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} of the cases failed")
endif()
