# The makeup level's tests play the real scene on the shell's fixture, and replay whole visits with velmora-replay.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell/ShellTest.cpp)
velmora_replays_scripts(${name} VELMORA_MAKEUP_SCRIPTS)
