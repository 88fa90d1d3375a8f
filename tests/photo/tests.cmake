# The studio's tests play the real scene on the shell's fixture with the menus' finger; whole play-throughs, from the
# makeup table through the wardrobe into the studio, run again in velmora-replay.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/ShellTest.cpp ${PROJECT_SOURCE_DIR}/tests/menus/MenusTest.cpp)
target_link_libraries(${name} PRIVATE velmora_game)
if(TARGET velmora-replay)
    add_dependencies(${name} velmora-replay)
    target_compile_definitions(${name} PRIVATE VELMORA_REPLAY="$<TARGET_FILE:velmora-replay>"
                                               VELMORA_STUDIO_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}")
endif()
