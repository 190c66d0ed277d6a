# The language, the warnings and the tools that every target is built with.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. Use clang 19, or GCC 13 or newer.")
endif()

option(QUILLO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(QUILLO_FUZZ "Build the fuzz targets of the file readers, which need clang and the sanitizers" OFF)
if(QUILLO_FUZZ AND NOT (QUILLO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    message(FATAL_ERROR "The fuzz targets are built with clang and QUILLO_SANITIZE.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers  # Designated initialisers leave out what keeps its default.
    -ffp-contract=off                # Prices and replays depend on true 32-bit arithmetic.
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(QUILLO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
