# Where the build puts the baked assets: beside the executables, which look for them there.
set(QUILLO_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

set(QUILLO_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every source file below the named folders, and a precompiled header.
function(quillo_sources target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${QUILLO_COMMON_HEADERS})
endfunction()

# Development scenes and driver commands add themselves from their own files, which nothing else refers to. This
# keeps the linker from leaving those files out of a program.
function(quillo_keep_registrations program)
    set_property(TARGET ${program} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,quillo_content,quillo_driver")
    target_link_options(${program} PRIVATE LINKER:--gc-sections)
endfunction()
