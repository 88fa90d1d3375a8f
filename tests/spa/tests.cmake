# The spa's tests play the real level on the menus' fixture (a recording host, a silent sound engine that notes every
# sound), and replay whole visits to it with velmora-replay.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/ShellTest.cpp ${PROJECT_SOURCE_DIR}/tests/menus/MenusTest.cpp)
velmora_replays_scripts(${name} VELMORA_SPA_SCRIPTS)
