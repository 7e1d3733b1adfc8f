# add_layer(<target> <folder> [ABOVE <layers>...] [USES <libraries>...])
#
# Makes a static library of the sources in <folder>. Its include path shows that folder and the
# layers it stands ABOVE, and nothing else, so an include that points upward does not compile.
# What it USES stays private. Each shaders/Name.glsl becomes `glsl::Name` in "Name.glsl.h".
function(add_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "ABOVE;USES")
    set(source "${PROJECT_SOURCE_DIR}/${folder}")
    set(view "${PROJECT_BINARY_DIR}/layers/${target}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${layer_ABOVE} PRIVATE ${layer_USES})

    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    file(CREATE_LINK "${source}" "${view}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${view}" PRIVATE "${view}/glsl")

    file(GLOB shaders CONFIGURE_DEPENDS "${source}/shaders/*.glsl")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders})
    foreach(shader IN LISTS shaders)
        cmake_path(GET shader STEM name)
        file(READ "${shader}" text)
        file(CONFIGURE OUTPUT "${view}/glsl/${name}.glsl.h" @ONLY CONTENT [[
#pragma once
namespace zeph::glsl {
inline constexpr const char* @name@ = R"glsl(@text@)glsl";
}
]])
    endforeach()
endfunction()
