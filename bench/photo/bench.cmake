# The rooms run through the desktop hosts' frame driver.
target_link_libraries(${name} PRIVATE velmora_host_common)
