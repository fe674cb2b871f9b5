# A test program's backstops, seen to act under CTest. A case that waits past the program's time limit is
# ended a little before CTest would kill it, with a line naming the case, how long it has run and the place where
# it waits, and the program fails; CTest's own kill says nothing of either. A program whose cases together take
# its time is ended the same way, saying that its time ran out across its cases and naming the longest of them.
# A case that leaves a program running fails, naming
# that program, which is ended with it. A connection to the guard of the machine's network that the guard
# reports only after the case's end fails that case all the same. A request still in flight or a timer still armed
# after a case fails that case, named, and is ended before the next case begins. The probe runs in a small CTest project of
# its own whose tests take their limit from ombrin_test_time_limit(), as every test program's do: a limit that
# does not reach the program shows here as CTest's time-out.
# cmake -DPROBE=<ombrin_time_limit_probe> -DPROBE_SOURCE=<its source> -DOMBRIN_CMAKE=<cmake/Ombrin.cmake>
#       -DWORK=<a scratch folder> -DGENERATOR=<CMake generator> -DMAKE_PROGRAM=<its build tool>
#       -P time_limit_test.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/source")
file(WRITE "${WORK}/source/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(backstop_probe NONE)
enable_testing()
include(\"${OMBRIN_CMAKE}\")
add_test(NAME waits COMMAND \"${PROBE}\" --gtest_filter=Probe.WaitsPastItsTimeLimit)
ombrin_test_time_limit(25 waits)
add_test(NAME waits_after_a_slow_start COMMAND \"${PROBE}\" --gtest_filter=Probe.WaitsPastItsTimeLimit)
ombrin_test_time_limit(40 waits_after_a_slow_start)
set_property(TEST waits_after_a_slow_start APPEND PROPERTY ENVIRONMENT PROBE_SLOW_START=12)
add_test(NAME runs_out COMMAND \"${PROBE}\" --gtest_filter=Probe/TakesItsTime.*)
ombrin_test_time_limit(60 runs_out)
add_test(NAME leaves COMMAND \"${PROBE}\" --gtest_filter=Probe.LeavesAProgramRunning)
ombrin_test_time_limit(120 leaves)
add_test(NAME asks_nothing COMMAND \"${PROBE}\" --gtest_filter=Probe.LeavesAConnectionToTheGuardAskingNothing)
ombrin_test_time_limit(120 asks_nothing)
add_test(NAME leaves_work COMMAND \"${PROBE}\" --gtest_filter=Probe.LeavesARequestInFlight:Probe.LeavesATimerArmed:Probe.FindsNothingLeft)
ombrin_test_time_limit(120 leaves_work)
")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK}/source" -B "${WORK}/build" -G "${GENERATOR}"
                        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the probe's CTest project could not be made:\n${out}")
endif()

# run(<test> <output variable>): runs one of the probe's CTest tests; the limit of the CTest that runs this
# script must not stand in for the one under test.
function(run test var)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=OMBRIN_TEST_TIME_LIMIT
                          "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}/build" --output-on-failure -R "^${test}$"
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# expect(<output> <regular expression> <what it shows>)
function(expect out regex what)
  if(NOT out MATCHES "${regex}")
    message(SEND_ERROR "${what}: the output does not hold '${regex}'\n${out}")
  endif()
endfunction()

# expect_named(<output> <what it shows>): the backstop's line names what the program was doing: the case,
# once its start was printed before that line; before that, the case or the program's own start, which on a
# busy machine may take all the time there is. What the program says of itself is checked, never how fast a
# machine starts it.
function(expect_named out what)
  string(FIND "${out}" "[ RUN      ] Probe.WaitsPastItsTimeLimit" begun)
  string(FIND "${out}" "[  TIMEOUT ]" fired)
  if(fired EQUAL -1)
    message(SEND_ERROR "${what}: the program never said what it was doing\n${out}")
  elseif(begun GREATER -1 AND begun LESS fired)
    expect("${out}" "\\[  TIMEOUT \\] Probe\\.WaitsPastItsTimeLimit was still running" "${what}")
  else()
    expect("${out}" "\\[  TIMEOUT \\] (Probe\\.WaitsPastItsTimeLimit was still running|the program was still starting, no case begun)"
           "${what} (the case had not begun)")
  endif()
  # The program's only case has all its time since it began: the case is what waits, not the program too long.
  if(out MATCHES "\\[  TIMEOUT \\] Probe\\.WaitsPastItsTimeLimit was still running")
    expect("${out}" "\\[  TIMEOUT \\] It has run for [0-9]+\\.[0-9] s, most of the [0-9]+\\.[0-9] s since the first case began: some wait in it may have no deadline\\."
           "${what}: it is said to have run for most of the program's time")
  else()
    expect("${out}" "\\[  TIMEOUT \\] Its start has taken all of its [0-9]+\\.[0-9] s" "${what}: the start is said to have taken the time")
  endif()
  if(out MATCHES "ran out across its cases")
    message(SEND_ERROR "${what}: a program of one case waiting is said to have run out of time across its cases\n${out}")
  endif()
endfunction()

# tenths(<milliseconds> <variable>): the seconds, to a tenth rounded half up, as the backstop writes them.
function(tenths ms var)
  math(EXPR t "(${ms} + 50) / 100")
  math(EXPR whole "${t} / 10")
  math(EXPR tenth "${t} % 10")
  set(${var} "${whole}.${tenth} s" PARENT_SCOPE)
endfunction()

# The wait's own line in the probe's source.
file(READ "${PROBE_SOURCE}" source)
string(FIND "${source}" "// the probe's wait" at)
string(SUBSTRING "${source}" 0 ${at} before)
string(REGEX MATCHALL "\n" breaks "${before}")
list(LENGTH breaks line)
math(EXPR line "${line} + 1")

run(waits out)
expect("${out}" "waits [^\n]*\\*\\*\\*Failed" "the program fails by itself before CTest's time-out")
expect_named("${out}" "the case still running is named")
if(out MATCHES "\\[  TIMEOUT \\] Probe\\.WaitsPastItsTimeLimit was still running")
  expect("${out}" "waitForWhatNeverComes" "the stack names the function that waits")
  # With source lines (the sanitizer's symbolizer), the line that waits.
  if(out MATCHES "time_limit_probe\\.cpp:[0-9]")
    expect("${out}" "time_limit_probe\\.cpp:${line}[^0-9]" "the stack shows the line that waits")
  endif()
endif()

# The seconds before main() count: a program slow to load still ends before CTest's kill. Its 12 s before
# main() are more than the backstop's room of 10 s, so a backstop that counted from main() would be overtaken
# by the kill however fast the rest of the start is; the rest may take any time.
run(waits_after_a_slow_start out)
expect("${out}" "waits_after_a_slow_start [^\n]*\\*\\*\\*Failed" "a program slow to start fails by itself before CTest's time-out")
expect_named("${out}" "what ran after a slow start is named")

# Many short cases take the program's time between them: no case is blamed for a wait without a deadline, and the
# longest of those that ended are named with the seconds GoogleTest gave each of them.
run(runs_out out)
expect("${out}" "runs_out [^\n]*\\*\\*\\*Failed" "a program whose cases take its time fails by itself before CTest's time-out")
expect("${out}" "\\[  TIMEOUT \\] (Probe/TakesItsTime\\.Ends/[0-9]+ was still running|the program was between two cases) 12 s before this program's 60 s under CTest run out\\."
       "the case still running is named")
expect("${out}" "\\[  TIMEOUT \\] [^\n]* has run for [0-9]+\\.[0-9] s of the [0-9]+\\.[0-9] s since the first case began: the program's time ran out across its cases, not in this one\\."
       "the time is said to have run out across the cases")
if(out MATCHES "no deadline")
  message(SEND_ERROR "cases that each end are blamed for a wait without a deadline\n${out}")
endif()
expect("${out}" "\\[  TIMEOUT \\] Where the test's thread is:" "the stack follows")
# What GoogleTest printed for each case that ended before the backstop spoke, and everything it printed.
string(FIND "${out}" "[  TIMEOUT ]" fired)
string(SUBSTRING "${out}" 0 ${fired} before)
set(ok_line "\\[       OK \\] (Probe/TakesItsTime\\.Ends/[0-9]+) \\(([0-9]+) ms\\)")
string(REGEX MATCHALL "${ok_line}" all_ended "${out}")
string(REGEX MATCHALL "${ok_line}" ended "${before}")
list(LENGTH ended ended_count)
expect("${out}" "\\[  TIMEOUT \\] Its start took [0-9]+\\.[0-9] s; the ${ended_count} cases that ended took [0-9]+\\.[0-9] s"
       "the cases that ended are counted")
string(REGEX MATCHALL "\\[  TIMEOUT \\]   [^ \n]+ [0-9]+\\.[0-9] s" named "${out}")
list(LENGTH named named_count)
if(ended_count GREATER 5)
  set(longest 5)
else()
  set(longest ${ended_count})
endif()
if(NOT named_count EQUAL longest)
  message(SEND_ERROR "the ${longest} longest of the ${ended_count} cases that ended are not named, but ${named_count}\n${out}")
endif()
set(shortest_named "")
foreach(line IN LISTS named)
  string(REGEX MATCH "\\]   ([^ ]+) ([0-9]+\\.[0-9] s)" _ "${line}")
  set(name "${CMAKE_MATCH_1}")
  set(said "${CMAKE_MATCH_2}")
  set(took "")
  foreach(ok IN LISTS all_ended)
    string(REGEX MATCH "${ok_line}" _ "${ok}")
    if(CMAKE_MATCH_1 STREQUAL name)
      set(took "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  if(took STREQUAL "")
    message(SEND_ERROR "${name} is named among the longest cases, but GoogleTest never said it ended\n${out}")
    continue()
  endif()
  tenths(${took} expected)
  if(NOT said STREQUAL expected)
    message(SEND_ERROR "${name} is said to have taken ${said}, but GoogleTest gave it ${took} ms\n${out}")
  endif()
  if(shortest_named STREQUAL "" OR took LESS shortest_named)
    set(shortest_named ${took})
  endif()
  list(APPEND named_names "${name}")
endforeach()
foreach(ok IN LISTS ended)
  string(REGEX MATCH "${ok_line}" _ "${ok}")
  if(NOT CMAKE_MATCH_1 IN_LIST named_names AND NOT shortest_named STREQUAL "" AND CMAKE_MATCH_2 GREATER shortest_named)
    message(SEND_ERROR "${CMAKE_MATCH_1} took ${CMAKE_MATCH_2} ms, longer than a case named among the longest\n${out}")
  endif()
endforeach()

run(leaves out)
expect("${out}" "leaves [^\n]*\\*\\*\\*Failed" "a program left running fails the test program")
expect("${out}" "\\[  FAILED  \\] Probe\\.LeavesAProgramRunning" "the case that left it fails")
expect("${out}" "still running after it ended, and was ended now: [^\n]*sleep 299" "the program left running is named")
if(out MATCHES "Probe: left process ([0-9]+) running")
  set(pid "${CMAKE_MATCH_1}")
  # A zombie's command line is empty: only a program still running holds one.
  if(EXISTS "/proc/${pid}/cmdline")
    file(READ "/proc/${pid}/cmdline" command HEX)
  endif()
  if(command)
    message(SEND_ERROR "the program left running (process ${pid}) was not ended\n${out}")
    execute_process(COMMAND kill -KILL "${pid}")
  endif()
else()
  message(SEND_ERROR "the probe did not say which process it left running\n${out}")
endif()

run(asks_nothing out)
expect("${out}" "asks_nothing [^\n]*\\*\\*\\*Failed" "a connection the guard reports late fails the test program")
expect("${out}" "asked the guard for no host within 5 s of connecting.*\\[  FAILED  \\] Probe\\.LeavesAConnectionToTheGuardAskingNothing"
       "the report fails the case that made the connection")

run(leaves_work out)
expect("${out}" "leaves_work [^\n]*\\*\\*\\*Failed" "work left on the event loop fails the test program")
expect("${out}" "still in flight after it ended, and were ended now: GET http://127\\.0\\.0\\.1:[0-9]+/held [^\n]*\n.*\\[  FAILED  \\] Probe\\.LeavesARequestInFlight"
       "the request left in flight is named, without its query, and fails the case that left it")
expect("${out}" "a timer of QApplication was still armed after this case ended[^\n]*\n.*\\[  FAILED  \\] Probe\\.LeavesATimerArmed"
       "the timer left armed is named and fails the case that left it")
expect("${out}" "\\[       OK \\] Probe\\.FindsNothingLeft" "the case after them finds nothing of theirs")
if(out MATCHES "not-for-the-log|the timer left armed fired")
  message(SEND_ERROR "the request's query was shown, or the timer left armed fired\n${out}")
endif()
