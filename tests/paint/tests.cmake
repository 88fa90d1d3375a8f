target_link_libraries(${name} PRIVATE velmora_game)
