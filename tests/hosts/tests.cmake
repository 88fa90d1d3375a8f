# The host tests drive the desktop host's parts directly, and its whole program (run with the probe) under Xvfb.
include(${CMAKE_CURRENT_LIST_DIR}/probe/probe.cmake)
target_link_libraries(${name} PRIVATE velmora_desktop)
add_dependencies(${name} velmora-desktop-probe)
target_compile_definitions(${name} PRIVATE VELMORA_DESKTOP_PROBE="$<TARGET_FILE:velmora-desktop-probe>")
# The game killed while it saves: velmora-replay plays a visit that saves everything, beside this file.
if(TARGET velmora-replay)
    add_dependencies(${name} velmora-replay)
    target_compile_definitions(${name} PRIVATE VELMORA_REPLAY="$<TARGET_FILE:velmora-replay>"
                                               VELMORA_HOSTS_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}")
endif()
