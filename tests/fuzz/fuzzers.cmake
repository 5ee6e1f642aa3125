# The doors go into fuzz_test, which replays the corpus, and with KESTR_FUZZERS into one libFuzzer program each.
file(GLOB door_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/doors/*.cpp ${CMAKE_CURRENT_LIST_DIR}/rig/*.cpp)
add_library(kestr_doors OBJECT ${door_sources})
target_link_libraries(kestr_doors PUBLIC kestr_test_support kestr_practice)
# See rig/closed_network.h.
target_link_options(kestr_doors INTERFACE LINKER:--wrap=connect,--wrap=getaddrinfo)
target_link_libraries(fuzz_test PRIVATE kestr_doors)

option(KESTR_FUZZERS "Build the libFuzzer programs; needs clang" OFF)
if(KESTR_FUZZERS)
    kestr_layers_under_test(fuzz layers)
    foreach(door proxy room table http sso files)
        add_executable(fuzz_${door} ${CMAKE_CURRENT_LIST_DIR}/program/main.cpp)
        target_compile_definitions(fuzz_${door} PRIVATE KESTR_DOOR="${door}")
        target_link_libraries(fuzz_${door} PRIVATE ${layers} kestr_doors)
        target_link_options(fuzz_${door} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzz_${door} kestr_assets)
    endforeach()
endif()
