# The wardrobe's tests play the real scene on the shell's fixture with the menus' finger, on the project's assets plus
# stand-ins for the wardrobe pictures not drawn yet; whole visits run again in velmora-replay.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/ShellTest.cpp ${PROJECT_SOURCE_DIR}/tests/menus/MenusTest.cpp)
velmora_replays_scripts(${name} VELMORA_WARDROBE_SCRIPTS)
