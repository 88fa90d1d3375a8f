# The figure's tests build her on the engine's fixture, on the project's assets plus the wardrobe's stand-ins.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/dressup/WardrobeStandIns.cpp)
target_link_libraries(${name} PRIVATE velmora_game)
