# The installed libraries, each as a target deps::<name>. tools/packages.sh names their Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(BZip2 REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Runtime Development)

function(kestr_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(deps::${name} ALIAS PkgConfig::${name})
endfunction()

kestr_dependency(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
kestr_dependency(curl libcurl)
kestr_dependency(xml2 libxml-2.0)
kestr_dependency(tinyxml tinyxml)
kestr_dependency(zlib zlib)
kestr_dependency(crypto libcrypto)
kestr_dependency(jsoncpp jsoncpp)
add_library(deps::bzip2 ALIAS BZip2::BZip2)

# The library needs only the JDK's headers: the JVM that loads it brings the rest.
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH KESTR_JDK)

# What every target of ours is built with.
add_library(kestr_base INTERFACE)
target_include_directories(kestr_base INTERFACE ${PROJECT_SOURCE_DIR})
target_include_directories(kestr_base SYSTEM INTERFACE ${KESTR_JDK}/include ${KESTR_JDK}/include/linux)
target_link_libraries(kestr_base INTERFACE Threads::Threads)
