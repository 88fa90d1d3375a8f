# Mashed scenes: the generator and checker beside this file drive velmora-replay through every scene with a short,
# fixed set of seeds; soak.py runs the long version.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(TARGET velmora-replay)
    add_dependencies(${name} velmora-replay)
    target_compile_definitions(${name} PRIVATE VELMORA_REPLAY="$<TARGET_FILE:velmora-replay>"
                                               VELMORA_STURDY_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}"
                                               VELMORA_PYTHON="${Python3_EXECUTABLE}")
endif()
