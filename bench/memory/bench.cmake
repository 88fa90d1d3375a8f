# The makeovers are replay scripts played through the desktop hosts' frame driver.
target_link_libraries(${name} PRIVATE velmora_replay_core velmora_host_common)
