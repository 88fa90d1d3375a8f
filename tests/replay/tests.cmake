# The replay tests take the tool's plain parts and, where it was built, run the tool itself.
target_link_libraries(${name} PRIVATE velmora_replay_core)
if(TARGET velmora-replay)
    add_dependencies(${name} velmora-replay)
    target_compile_definitions(${name} PRIVATE VELMORA_REPLAY="$<TARGET_FILE:velmora-replay>")
endif()
