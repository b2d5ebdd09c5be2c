# Precompiles prelude.hpp for `flags`. The result lies outside the checkout, under a name made from all that it depends
# on, so that every clone compiles against the same bytes and shares ccache's entries.
function(precompile_prelude result flags)
    if(DEFINED ENV{XDG_CACHE_HOME})
        set(cache "$ENV{XDG_CACHE_HOME}")
    else()
        set(cache "$ENV{HOME}/.cache")
    endif()
    set(header "${PROJECT_SOURCE_DIR}/cmake/prelude.hpp")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -E -P -x c++-header - INPUT_FILE "${header}"
                    OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${flags} ${expanded}")
    set(folder "${cache}/hijinks-build/${key}")
    file(LOCK "${folder}" DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS "${folder}/prelude.pch")
        file(COPY "${header}" DESTINATION "${folder}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Xclang -fno-pch-timestamp -fpch-instantiate-templates
                                -x c++-header "${folder}/prelude.hpp" -o "${folder}/prelude.pch"
                        WORKING_DIRECTORY "${folder}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${folder}/prelude.pch")
    set(${result} ${flags} -include-pch "${folder}/prelude.pch" PARENT_SCOPE)
endfunction()

# Makes `name` from every source under `folder` but those named main.cpp. Components register themselves, so programs
# must link the objects whole.
function(add_layer name folder flags)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARGN)
        list(FILTER sources EXCLUDE REGEX "${ARGN}")
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_compile_options(${name} PRIVATE ${flags})
endfunction()

function(add_program name main flags)
    file(GLOB found CONFIGURE_DEPENDS "${main}")
    if(found)
        add_executable(${name} ${main})
        target_compile_options(${name} PRIVATE ${flags})
        target_link_libraries(${name} PRIVATE ${ARGN} fmt::fmt)
    endif()
endfunction()
