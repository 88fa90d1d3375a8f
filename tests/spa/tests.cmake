# The spa's tests play the real level on the menus' fixture (a recording host, a silent sound engine that notes every
# sound), and replay whole visits to it with velmora-replay.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/ShellTest.cpp ${PROJECT_SOURCE_DIR}/tests/menus/MenusTest.cpp)
target_link_libraries(${name} PRIVATE velmora_game)
if(TARGET velmora-replay)
    add_dependencies(${name} velmora-replay)
    target_compile_definitions(${name} PRIVATE VELMORA_REPLAY="$<TARGET_FILE:velmora-replay>"
                                               VELMORA_SPA_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}")
endif()
