# The asset check plays the test and bench scripts with the game itself (in processes of its own), hearing every file
# read, and adds the items of the levels' own tables.
target_link_libraries(${name} PRIVATE velmora_replay_host velmora_game)
