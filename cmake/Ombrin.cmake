# Shared helpers for the per-folder libraries and test programs.
set(OMBRIN_LIBRARIES "" CACHE INTERNAL "")

set(OMBRIN_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash>
  <QtCore/QVariant> <QtCore/QDateTime> <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonDocument>
  <QtCore/QPointer> <QtCore/QTimer> <optional> <memory> <functional> <vector>)

# One precompiled header serves every library, and one more (with GoogleTest) every test program. A sanitized
# debug header is about 175 MB, and one per target made each build tree over 6 GB larger and slower to build.
# ombrin_pch_target(<var> [TEST]) names the target whose header to reuse, making it on first use.
function(ombrin_pch_target var)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(ARG_TEST)
    set(donor ombrin_test_pch)
    # The printers of the project's own types in failing checks are seen by every test source through it.
    set(headers ${OMBRIN_PCH_HEADERS} <gtest/gtest.h> "${CMAKE_SOURCE_DIR}/tests/support/printers.h")
    set(deps Qt6::Core GTest::gtest)
  else()
    set(donor ombrin_pch)
    set(headers ${OMBRIN_PCH_HEADERS})
    set(deps Qt6::Core)
  endif()
  if(NOT TARGET ${donor})
    set(source "${CMAKE_BINARY_DIR}/${donor}.cpp")
    if(NOT EXISTS "${source}")
      file(WRITE "${source}" "// Only here to build the shared precompiled header.\n")
    endif()
    add_library(${donor} STATIC "${source}")
    target_link_libraries(${donor} PRIVATE ${deps})
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  set(${var} ${donor} PARENT_SCOPE)
endfunction()

# ombrin_library(<folder> DEPS <targets...>)
# One static library from every source under src/<folder>, except main.cpp (the program).
function(ombrin_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(target ombrin_${folder})
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  ombrin_pch_target(pch)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  set(OMBRIN_LIBRARIES "${OMBRIN_LIBRARIES};${target}" CACHE INTERNAL "")
endfunction()

# The exit code of a test program whose run skipped cases and failed none (tests/support/test_main.cpp): its
# CTest tests report it as skipped. (SKIP_REGULAR_EXPRESSION would not do: it wins over a failure.)
set(OMBRIN_TEST_SKIP_CODE 77)

# ombrin_test_time_limit(<seconds> <tests...>)
# CTest's time-out for the tests, handed to the test program too (tests/support/time_limit.h): a little before
# CTest would kill it without a word, the program names the case still running and where it waits.
function(ombrin_test_time_limit seconds)
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${seconds})
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "OMBRIN_TEST_TIME_LIMIT=${seconds}")
endfunction()

# ombrin_test_parts(<var> <name> <target> <gtest filter> <labels> <parts>)
# The program's cases that the filter picks, as one CTest test <name>, or with <parts> above 1 as the tests
# <name>_0 ... <name>_<parts - 1>, among which GoogleTest deals those cases in turn (its sharding: GTEST_TOTAL_SHARDS
# and GTEST_SHARD_INDEX), so every case runs in exactly one of them. Each part is a CTest test of its own, with the
# program's whole time limit: a program whose cases together come near that limit on a busy machine gets more parts
# rather than more time, so that the limit still finds a case that waits without a deadline. <var> is set to the
# names of the CTest tests.
function(ombrin_test_parts var name target filter labels parts)
  if(parts GREATER 1)
    math(EXPR last "${parts} - 1")
    set(tests "")
    foreach(part RANGE ${last})
      add_test(NAME ${name}_${part} COMMAND ${target} --gtest_filter=${filter})
      set_property(TEST ${name}_${part} APPEND PROPERTY ENVIRONMENT "GTEST_TOTAL_SHARDS=${parts}" "GTEST_SHARD_INDEX=${part}")
      list(APPEND tests ${name}_${part})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${target} --gtest_filter=${filter})
    set(tests ${name})
  endif()
  set_tests_properties(${tests} PROPERTIES LABELS "${labels}" SKIP_RETURN_CODE ${OMBRIN_TEST_SKIP_CODE})
  ombrin_test_time_limit(600 ${tests})
  set(${var} ${tests} PARENT_SCOPE)
endfunction()

# ombrin_test_register(<folder> <target> [MICROPHONE] [PARTS <n>] [REAL_PARTS <n>])
# Registers a test program of tests/<folder>. Suites named Real* need real services (keyring, PulseAudio): they
# are registered as separate CTest tests labelled "service" so they can be run alone. PARTS and REAL_PARTS split
# the other cases and the Real* ones into that many CTest tests (see ombrin_test_parts). With MICROPHONE the
# Real* cases feed or capture the test PulseAudio's one microphone, which such tests take in turn: two at once
# share its stream, and what each fed or the size of what each captured is no longer its own.
function(ombrin_test_register folder target)
  cmake_parse_arguments(ARG "MICROPHONE" "PARTS;REAL_PARTS" "" ${ARGN})
  if(NOT ARG_PARTS)
    set(ARG_PARTS 1)
  endif()
  if(NOT ARG_REAL_PARTS)
    set(ARG_REAL_PARTS 1)
  endif()
  ombrin_test_parts(unit ${folder} ${target} "-Real*" "unit;${folder}" ${ARG_PARTS})
  ombrin_test_parts(real ${folder}_real ${target} "Real*" "service;${folder}" ${ARG_REAL_PARTS})
  if(ARG_MICROPHONE)
    set_tests_properties(${real} PROPERTIES RESOURCE_LOCK test_microphone)
  endif()
endfunction()

# ombrin_test(<folder> DEPS <targets...> [EXCLUDE <regex>] [MICROPHONE] [PARTS <n>] [REAL_PARTS <n>])
# One test program per tests/<folder>, from its sources except those matching EXCLUDE (a program of
# their own), registered by ombrin_test_register().
function(ombrin_test folder)
  cmake_parse_arguments(ARG "MICROPHONE" "EXCLUDE;PARTS;REAL_PARTS" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  set(target test_${folder})
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ombrin_test_support ${ARG_DEPS})
  ombrin_pch_target(pch TEST)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  set(register "")
  if(ARG_MICROPHONE)
    list(APPEND register MICROPHONE)
  endif()
  foreach(key PARTS REAL_PARTS)
    if(ARG_${key})
      list(APPEND register ${key} ${ARG_${key}})
    endif()
  endforeach()
  ombrin_test_register(${folder} ${target} ${register})
endfunction()
