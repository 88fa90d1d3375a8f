# The probe application and the host programs that run it, for the host and replay tests. Its sources end in .cc so
# that the test-program glob, which takes every .cpp, leaves them alone.
include_guard(GLOBAL)
add_library(velmora_probe_app STATIC ${CMAKE_CURRENT_LIST_DIR}/ProbeApp.cc ${CMAKE_CURRENT_LIST_DIR}/MakeProbe.cc)
target_include_directories(velmora_probe_app PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velmora_probe_app PUBLIC velmora_engine)

add_executable(velmora-desktop-probe ${PROJECT_SOURCE_DIR}/proj.desktop/main.cpp)
target_link_libraries(velmora-desktop-probe PRIVATE velmora_desktop velmora_probe_app)

add_executable(velmora-replay-probe ${PROJECT_SOURCE_DIR}/tools/replay/main.cpp)
target_link_libraries(velmora-replay-probe PRIVATE velmora_replay_host velmora_probe_app)
