# The kill test: the game stopped with SIGKILL before each write point of a
# scripted cascade and game over, and at random moments, must restart on one
# moment of the game. The write points are found by a preloaded library,
# which the sanitizer runtime does not allow, so the Release build runs it.
add_library(write_kill_shim SHARED ${CMAKE_SOURCE_DIR}/tests/app/kill/write_kill_shim.cpp)
target_link_libraries(write_kill_shim PRIVATE ${CMAKE_DL_LIBS})
if(NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  add_test(NAME kill_test COMMAND ${CMAKE_SOURCE_DIR}/tests/app/scripts/kill_test.sh
    $<TARGET_FILE:numbloom> $<TARGET_FILE:write_kill_shim> 20 1)
  set_tests_properties(kill_test PROPERTIES LABELS durability TIMEOUT 300)
endif()

# The soak: random actions with the invariants checked after each; a short
# run here (both builds; the sanitizer build fails it on any report), a long
# one by hand: tests/app/scripts/soak.sh build/sanitize/app/numbloom 100000.
add_test(NAME soak COMMAND ${CMAKE_SOURCE_DIR}/tests/app/scripts/soak.sh $<TARGET_FILE:numbloom> 1000 1)
set_tests_properties(soak PROPERTIES LABELS durability TIMEOUT 600)
