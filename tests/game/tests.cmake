# The whole game in one run of velmora-replay: the levels' own play-throughs, one after the other.
target_link_libraries(${name} PRIVATE velmora_engine)
if(TARGET velmora-replay)
    add_dependencies(${name} velmora-replay)
    target_compile_definitions(${name} PRIVATE VELMORA_REPLAY="$<TARGET_FILE:velmora-replay>")
endif()
