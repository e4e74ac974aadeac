# Refuses an include that is not written from src/. One with a `.` or `..` in its path is read from the
# including file's own folder, and one that begins with `/` from wherever it names; either way it could reach
# the headers of a layer that the include root hides.
#
#   cmake -DSOURCES=<file listing the sources> -DCHECKED=<file to touch> -P IncludesFromSrc.cmake

file(READ ${SOURCES} sources)
set(refused 0)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
            set(path "${CMAKE_MATCH_1}")
            if(path MATCHES "^/" OR path MATCHES "(^|/)\\.\\.?(/|$)")
                message(SEND_ERROR "${source} includes \"${path}\", which is not written from src/")
                math(EXPR refused "${refused} + 1")
            endif()
        endif()
    endforeach()
endforeach()
if(refused GREATER 0)
    message(FATAL_ERROR "${refused} includes are not written from src/")
endif()
file(TOUCH ${CHECKED})
