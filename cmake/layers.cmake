# kestr_layer(<folder> [WITHOUT <sub-folder>] [USES <library>...]): the object library kestr_<folder> of every source
# under the folder.
function(kestr_layer folder)
    cmake_parse_arguments(arg "" "WITHOUT" "USES" ${ARGN})
    string(REPLACE "/" "_" name "kestr_${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    if(arg_WITHOUT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${arg_WITHOUT}/")
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC kestr_base PRIVATE ${arg_USES})
    set_property(GLOBAL APPEND PROPERTY KESTR_LAYERS ${name})
endfunction()
