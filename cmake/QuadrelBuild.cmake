# How the project's targets are built: the targets that carry the compile and link flags, a
# function that makes a library with an include folder of its own, and the step that gives the
# flags to every target the project compiles.

# Warnings, hardening and the sanitizers of the tree, as the usage requirements of one target
# that each of the project's targets links; nothing is set for the directory as a whole.
add_library(quadrel_build_flags INTERFACE)
target_compile_options(quadrel_build_flags INTERFACE -Wall -Wextra)
# The hardening that Debian's own builds get: checked string functions where optimised, and
# relocations resolved and made read-only at start. The checks are left to the sanitizers in their
# own trees; the web edition's WebAssembly has neither.
if(NOT QUADREL_SANITIZE AND NOT QUADREL_FUZZ AND NOT EMSCRIPTEN)
    target_compile_definitions(quadrel_build_flags INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
if(NOT EMSCRIPTEN)
    target_link_options(quadrel_build_flags INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
if(QUADREL_SANITIZE)
    target_compile_options(quadrel_build_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(quadrel_build_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(QUADREL_FUZZ)
    # Coverage for libFuzzer and the sanitizers in everything; the fuzz target links the driver.
    target_compile_options(quadrel_build_flags INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_link_options(quadrel_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# The projections and transformations are specified term by term; a fused multiply-add would
# change their last bits. Linked by the core for its own sources, and by the tests, which work
# their expected values out term by term too and compare them bit for bit. The core's headers
# compute nothing that could be fused (ToPixel only compares and truncates), and the model, the
# viewer and the renderer compute the figure through the core's functions: their code is the same
# with or without it, but for the renderer's handout, which links it too.
add_library(quadrel_exact_arithmetic INTERFACE)
target_compile_options(quadrel_exact_arithmetic INTERFACE -ffp-contract=off)

# quadrel_add_library(NAME [INTERFACE|OBJECT] [SOURCES file...] [PUBLISH path...]
#                     [LINKS target...])
# Makes the static (or interface, or object) library NAME of SOURCES, linked PUBLIC to LINKS; an
# object library's objects go whole into what links it (emscripten's exported functions, which
# nothing inside the module calls). Its include
# folder, public to what links it, is include/NAME in the build tree: it holds links to just the
# source folders or headers named by PUBLISH, each at its path from the repository root
# (QUADREL_SOURCE_DIR). An `#include "viewer/MyMainWnd.h"` thus resolves only in targets that link
# the library that publishes viewer/; nothing puts the repository root on an include path.
function(quadrel_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "INTERFACE;OBJECT" "" "SOURCES;PUBLISH;LINKS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "quadrel_add_library(${name}): unknown ${arg_UNPARSED_ARGUMENTS}")
    endif()
    set(scope PUBLIC)
    if(arg_INTERFACE)
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    elseif(arg_OBJECT)
        add_library(${name} OBJECT ${arg_SOURCES})
    else()
        add_library(${name} STATIC ${arg_SOURCES})
    endif()
    if(arg_PUBLISH)
        set(folder ${PROJECT_BINARY_DIR}/include/${name})
        file(REMOVE_RECURSE ${folder})  # removes the links, never what they point to
        foreach(path IN LISTS arg_PUBLISH)
            if(NOT EXISTS ${QUADREL_SOURCE_DIR}/${path})
                message(FATAL_ERROR "quadrel_add_library(${name}): no ${path} to publish")
            endif()
            get_filename_component(parent ${folder}/${path} DIRECTORY)
            file(MAKE_DIRECTORY ${parent})
            file(CREATE_LINK ${QUADREL_SOURCE_DIR}/${path} ${folder}/${path} SYMBOLIC)
        endforeach()
        target_include_directories(${name} ${scope} ${folder})
    endif()
    if(arg_LINKS)
        target_link_libraries(${name} ${scope} ${arg_LINKS})
    endif()
endfunction()

# Links LIBRARY to every target that the project compiles in DIRECTORY and the folders below
# it; called once all of them are defined.
function(quadrel_link_to_every_target directory library)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            target_link_libraries(${target} PRIVATE ${library})
        endif()
    endforeach()
    get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        quadrel_link_to_every_target(${folder} ${library})
    endforeach()
endfunction()
