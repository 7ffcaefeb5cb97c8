# parkour_layer(NAME FOLDER...) makes a library of some folders of the tree.
#
# A layer publishes an include folder that holds links to its own folders and nothing else. Code can therefore include
# only the layers it links, and an include that points the wrong way fails the build.
function(parkour_layer name)
    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    add_library(${name} STATIC)
    foreach(folder ${ARGN})
        get_filename_component(path ${folder} ABSOLUTE)
        get_filename_component(leaf ${folder} NAME)
        file(CREATE_LINK ${path} ${include_root}/${leaf} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(${name} PUBLIC ${include_root})
    target_precompile_headers(${name} PRIVATE ${PARKOUR_COMMON_HEADERS})
endfunction()

set(PARKOUR_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
