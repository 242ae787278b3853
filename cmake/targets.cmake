# A library of every source under src/NAME. The other arguments say what it links.
function(harvelle_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# A program of the sources that match PATTERN. The other arguments say what it links.
function(harvelle_program name pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
