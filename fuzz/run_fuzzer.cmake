# Runs one fuzz target for a bounded time from a copy of its committed
# seeds. Fails on any finding: a crash, a broken check, a hang, a leak or
# too much memory. Called by ctest with FUZZER, SEEDS, WORK and SECONDS.
foreach(required FUZZER SEEDS WORK SECONDS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_fuzzer.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/artifacts)
file(COPY ${SEEDS}/ DESTINATION ${WORK}/corpus)

execute_process(
  COMMAND ${FUZZER}
          -max_total_time=${SECONDS}
          -timeout=10
          -rss_limit_mb=2048
          -max_len=4096
          -print_final_stats=1
          -artifact_prefix=${WORK}/artifacts/
          ${WORK}/corpus
  RESULT_VARIABLE status)

file(GLOB findings ${WORK}/artifacts/*)
if(NOT status EQUAL 0 OR findings)
  message(FATAL_ERROR "libFuzzer reported a finding (exit status ${status}); the input is kept in: ${findings}")
endif()
