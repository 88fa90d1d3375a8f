# Launches the replay host as a process of its own.
add_dependencies(${name} velmora-replay)
target_compile_definitions(${name} PRIVATE VELMORA_REPLAY="$<TARGET_FILE:velmora-replay>")
