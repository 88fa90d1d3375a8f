# The replay tests take the tool's plain parts, and run the tool itself with the probe application.
include(${PROJECT_SOURCE_DIR}/tests/hosts/probe/probe.cmake)
target_link_libraries(${name} PRIVATE velmora_replay_core velmora_engine)
add_dependencies(${name} velmora-replay-probe)
target_compile_definitions(${name} PRIVATE VELMORA_REPLAY_PROBE="$<TARGET_FILE:velmora-replay-probe>")
