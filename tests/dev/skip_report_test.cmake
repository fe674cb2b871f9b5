# How CTest learns of cases that could not run: a test program whose every case was skipped exits with the
# skip code, which every GoogleTest program's CTest test reports as skipped; one that passed cases beside
# skipped ones passes and names the skipped ones in its output; a failure beside a skip stays a failure;
# under ./dev test (OMBRIN_TEST_REQUIRE_ALL=1) a missing service fails the case.
# cmake -DPROBE=<ombrin_skip_probe> -DBUILD=<build tree> -DSKIP_CODE=<code> -P skip_report_test.cmake
# probe(<expected exit code> <OMBRIN_TEST_REQUIRE_ALL value or "unset"> <gtest filter> <what it shows>
#       [OUTPUT <a regular expression the output must match>] [PART <index> <count>])
# With PART the probe runs as one of <count> parts of a program split by GoogleTest's sharding, as
# ombrin_test_parts() registers them.
function(probe expected require filter what)
  cmake_parse_arguments(ARG "" "OUTPUT" "PART" ${ARGN})
  if(require STREQUAL "unset")
    set(env --unset=OMBRIN_TEST_REQUIRE_ALL)
  else()
    set(env OMBRIN_TEST_REQUIRE_ALL=${require})
  endif()
  if(ARG_PART)
    list(GET ARG_PART 0 index)
    list(GET ARG_PART 1 count)
    list(APPEND env GTEST_SHARD_INDEX=${index} GTEST_TOTAL_SHARDS=${count})
    string(APPEND what " (part ${index} of ${count})")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${env} "${PROBE}" "--gtest_filter=${filter}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc STREQUAL expected)
    message(SEND_ERROR "${what}: the probe (${filter}, OMBRIN_TEST_REQUIRE_ALL ${require}) exited with ${rc}, "
                       "expected ${expected}\n${out}")
  endif()
  if(DEFINED ARG_OUTPUT AND NOT out MATCHES "${ARG_OUTPUT}")
    message(SEND_ERROR "${what}: the probe's output (${filter}) does not hold '${ARG_OUTPUT}'\n${out}")
  endif()
endfunction()

probe(0 unset "Probe.Runs" "a run without skips passes")
probe(${SKIP_CODE} unset "Probe.NeedsWhatIsMissing" "a run whose every case was skipped is reported as skipped")
probe(0 unset "Probe.Runs:Probe.NeedsWhatIsMissing" "a skip beside a passed case passes and names the skipped case"
      OUTPUT "\\[  SKIPPED \\] Probe\\.NeedsWhatIsMissing")
probe(${SKIP_CODE} 0 "Probe.NeedsWhatIsMissing" "only the value 1 requires everything")
probe(1 unset "Probe.NeedsWhatIsMissing:Probe.Fails" "a failure beside a skip is a failure")
probe(1 1 "Probe.Runs:Probe.NeedsWhatIsMissing" "under ./dev test a missing service is a failure")
# A program split into parts: each part reports its own cases. GoogleTest deals the cases the filter picks in the
# order they are defined, the first to part 0.
probe(0 unset "Probe.Runs:Probe.NeedsWhatIsMissing" "the part dealt the case that runs passes" PART 0 2
      OUTPUT "\\[       OK \\] Probe\\.Runs")
probe(${SKIP_CODE} unset "Probe.Runs:Probe.NeedsWhatIsMissing" "a part whose every case was skipped is reported as skipped"
      PART 1 2 OUTPUT "\\[  SKIPPED \\] Probe\\.NeedsWhatIsMissing")
probe(1 1 "Probe.Runs:Probe.NeedsWhatIsMissing" "under ./dev test a part's missing service is a failure" PART 1 2)
# More parts than cases: a part dealt none has nothing to report and passes, neither skipped nor failed.
probe(0 unset "Probe.Runs" "a part dealt no case passes" PART 1 2 OUTPUT "0 tests from 0 test suites ran")
probe(0 1 "Probe.Runs" "a part dealt no case passes under ./dev test" PART 1 2)

# Every GoogleTest program's CTest test takes the skip code as a skip.
include("${CMAKE_CURRENT_LIST_DIR}/ctest_tests.cmake")
read_ctest_tests("${BUILD}" ctest)
set(programs 0)
foreach(name IN LISTS ctest_TESTS)
  get_filename_component(program "${ctest_${name}_PROGRAM}" NAME)
  if(NOT program MATCHES "^test_")
    continue()
  endif()
  math(EXPR programs "${programs} + 1")
  if(NOT ctest_${name}_SKIP_RETURN_CODE STREQUAL SKIP_CODE)
    message(SEND_ERROR "the CTest test ${name} (${program}) reports a skipped run as passed: SKIP_RETURN_CODE is '${ctest_${name}_SKIP_RETURN_CODE}'")
  endif()
endforeach()
if(programs EQUAL 0)
  message(SEND_ERROR "no GoogleTest program found among the CTest tests of ${BUILD}")
endif()
