# nlohmann-json, the JSON library of the circuit's file: Debian's
# nlohmann-json3-dev, header only. Every build, the cross-builds included,
# sees just its folder (a link to it), not the rest of /usr/include.
find_path(NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
          REQUIRED)
set(NLOHMANN_JSON_STAGED ${CMAKE_BINARY_DIR}/nlohmann-json)
file(MAKE_DIRECTORY ${NLOHMANN_JSON_STAGED})
file(CREATE_LINK ${NLOHMANN_JSON_INCLUDE}/nlohmann ${NLOHMANN_JSON_STAGED}/nlohmann SYMBOLIC)
add_library(nlohmann_json_headers INTERFACE)
target_include_directories(nlohmann_json_headers SYSTEM INTERFACE ${NLOHMANN_JSON_STAGED})
