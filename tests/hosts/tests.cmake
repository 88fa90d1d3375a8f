# The host tests drive the desktop host's parts directly, and its whole program (run with the probe) under Xvfb.
include(${CMAKE_CURRENT_LIST_DIR}/probe/probe.cmake)
target_link_libraries(${name} PRIVATE velmora_desktop)
add_dependencies(${name} velmora-desktop-probe)
target_compile_definitions(${name} PRIVATE VELMORA_DESKTOP_PROBE="$<TARGET_FILE:velmora-desktop-probe>")
