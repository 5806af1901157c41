# Fuzz targets for the readers of outside bytes: the board file, the settings
# file, the ad distribution and the download handler. Built with clang and
# NUMBLOOM_LIBFUZZER=ON they are libFuzzer programs (bench/fuzz.sh runs them
# for longer); otherwise a small driver runs each seed of the corpus and a
# fixed set of its mutations, which CI does in both builds (the sanitizer
# build catches what the readers get wrong).
option(NUMBLOOM_LIBFUZZER "Link the fuzz targets with libFuzzer (clang)" OFF)

function(numbloom_fuzz name)
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}_fuzz.cpp)
  target_link_libraries(fuzz_${name} PRIVATE ${ARGN})
  if(NUMBLOOM_LIBFUZZER)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_main.cpp)
    add_test(NAME fuzz_${name} COMMAND fuzz_${name} -runs=10000
      ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
    set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT 300)
  endif()
endfunction()

numbloom_fuzz(board_file nb_core)
numbloom_fuzz(settings_file nb_velkolib)
numbloom_fuzz(ad_items nb_velkolib)
numbloom_fuzz(download_handler nb_velkolib)
