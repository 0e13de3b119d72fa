# A library made of every source file under src/NAME.
function(quillabo_layer name below)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${below})
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    # Components register themselves and are often named only by scene files, so every object file is linked.
    target_link_libraries(${name} PUBLIC ${below} INTERFACE $<TARGET_OBJECTS:${name}>)
    if(name STREQUAL "engine")
        target_precompile_headers(engine PRIVATE <engine/base/precompiled.h>)
    else()
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()

# CMake links the object files of a library that is named directly by itself, which would make them two of each.
add_library(whole_game INTERFACE)
target_link_libraries(whole_game INTERFACE host)

# A program that holds the whole game.
function(quillabo_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE whole_game)
    add_dependencies(${name} content)
endfunction()
