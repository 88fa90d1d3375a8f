# The menus' tests play the real scenes on the shell's fixture (a recording host, a silent sound engine that notes
# every sound), and replay whole trips through them with velmora-replay.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/ShellTest.cpp)
target_link_libraries(${name} PRIVATE velmora_game)
if(TARGET velmora-replay)
    add_dependencies(${name} velmora-replay)
    target_compile_definitions(${name} PRIVATE VELMORA_REPLAY="$<TARGET_FILE:velmora-replay>"
                                               VELMORA_MENU_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}")
endif()
