# The kill test: the game stopped with SIGKILL before each write point of a
# scripted game of each mode (merges in several steps, game over, "again",
# a restart) and at random moments, must restart on one moment of the game.
# The write points are found by a preloaded library, which the sanitizer
# runtime does not allow, so the Release build runs it. Plus One stops at
# every write point; the other modes at every 7th and 5 random moments, to
# keep the run short (tests/app/scripts/durability_long.sh stops at all),
# and a Merge Seven game with a blast at every write point.
set(numbloom_modes PlusOne MatchTwo AddThree MergeSeven MakeTen TwoN)
add_library(write_kill_shim SHARED ${CMAKE_SOURCE_DIR}/tests/app/kill/write_kill_shim.cpp)
target_link_libraries(write_kill_shim PRIVATE ${CMAKE_DL_LIBS})
if(NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  foreach(mode IN LISTS numbloom_modes)
    if(mode STREQUAL "PlusOne")
      set(kill_name kill_test)
      set(kill_args 20 1)
    else()
      set(kill_name kill_test_${mode})
      set(kill_args 5 7)
    endif()
    add_test(NAME ${kill_name} COMMAND ${CMAKE_SOURCE_DIR}/tests/app/scripts/kill_test.sh
      $<TARGET_FILE:numbloom> $<TARGET_FILE:write_kill_shim> ${kill_args} ${mode})
    set_tests_properties(${kill_name} PROPERTIES LABELS durability TIMEOUT 300)
  endforeach()
  # Merge Seven's blast saves its board twice in one move: every write point.
  add_test(NAME kill_test_MergeSevenBlast COMMAND ${CMAKE_SOURCE_DIR}/tests/app/scripts/kill_test.sh
    $<TARGET_FILE:numbloom> $<TARGET_FILE:write_kill_shim> 5 1 MergeSevenBlast)
  set_tests_properties(kill_test_MergeSevenBlast PROPERTIES LABELS durability TIMEOUT 300)
  # Disk flushes per move, counted by the same library: at most one board
  # flush per move, none for a deal, the settings only at checkpoints.
  foreach(mode IN LISTS numbloom_modes)
    add_test(NAME flush_count_${mode} COMMAND ${CMAKE_SOURCE_DIR}/tests/app/scripts/flush_count_test.sh
      $<TARGET_FILE:numbloom> $<TARGET_FILE:write_kill_shim> 3 ${mode})
    set_tests_properties(flush_count_${mode} PROPERTIES LABELS durability TIMEOUT 300)
  endforeach()
endif()

# The soak: random actions in each mode with the invariants checked after
# each; a short run here (both builds; the sanitizer build fails it on any
# report), long ones by script: tests/app/scripts/durability_long.sh.
foreach(mode IN LISTS numbloom_modes)
  if(mode STREQUAL "PlusOne")
    set(soak_name soak)
    set(soak_actions 1000)
  else()
    set(soak_name soak_${mode})
    set(soak_actions 400)
  endif()
  add_test(NAME ${soak_name} COMMAND ${CMAKE_SOURCE_DIR}/tests/app/scripts/soak.sh
    $<TARGET_FILE:numbloom> ${soak_actions} 1 ${mode})
  set_tests_properties(${soak_name} PROPERTIES LABELS durability TIMEOUT 600)
endforeach()
