# The menus' tests play the real scenes on the shell's fixture (a recording host, a silent sound engine that notes
# every sound), and replay whole trips through them with velmora-replay.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/ShellTest.cpp)
velmora_replays_scripts(${name} VELMORA_MENU_SCRIPTS)
