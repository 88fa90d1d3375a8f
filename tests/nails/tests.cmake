# The salon's tests play the real scene on the shell's fixture with the menus' finger; the whole play-through runs
# again in velmora-replay.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/ShellTest.cpp ${PROJECT_SOURCE_DIR}/tests/menus/MenusTest.cpp)
velmora_replays_scripts(${name} VELMORA_NAIL_SCRIPTS)
