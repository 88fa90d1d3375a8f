target_link_libraries(${name} PRIVATE velmora_game)
target_compile_definitions(${name} PRIVATE VELMORA_EXPECTED_TRACKING_ID="${VELMORA_TRACKING_ID}")
