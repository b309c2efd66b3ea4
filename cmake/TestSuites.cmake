# tidewake_add_test_suites(<test target> WORKING_DIRECTORY <dir>)
# One ctest entry per GoogleTest suite, so a run starts a few dozen processes instead of one per test; the tests of
# a suite share a process, and `ctest -R <Suite>` still picks one out. The list is taken from the binary after
# every link. Set GTEST_SHUFFLE=1 (CI does) to run each suite in a random order; the seed is printed.
set(TIDEWAKE_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(tidewake_add_test_suites Target)
    cmake_parse_arguments(PARSE_ARGV 1 Arg "" "WORKING_DIRECTORY" "")
    set(Suites ${CMAKE_CURRENT_BINARY_DIR}/${Target}_suites.cmake)
    add_custom_command(TARGET ${Target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${Target}> -D TEST_WORKING_DIRECTORY=${Arg_WORKING_DIRECTORY}
                -D TEST_SUITES_FILE=${Suites} -P ${TIDEWAKE_TEST_SUITES_SCRIPT}
        BYPRODUCTS ${Suites}
        VERBATIM)
    # Until the binary is built there are no suites; ctest then reports one test that names the cause.
    set(Include ${CMAKE_CURRENT_BINARY_DIR}/${Target}_include.cmake)
    file(WRITE ${Include}
        "if(EXISTS \"${Suites}\")\n"
        "    include(\"${Suites}\")\n"
        "else()\n"
        "    add_test(${Target}_NOT_BUILT ${Target}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${Include})
endfunction()

# Script mode: lists the suites of the built binary and writes their ctest entries.
if(CMAKE_SCRIPT_MODE_FILE AND TEST_SUITES_FILE)
    execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
        WORKING_DIRECTORY ${TEST_WORKING_DIRECTORY}
        OUTPUT_VARIABLE Listing RESULT_VARIABLE Result)
    if(NOT Result EQUAL 0)
        message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${Result})")
    endif()
    string(REPLACE "\n" ";" Lines "${Listing}")
    set(Entries "")
    foreach(Line IN LISTS Lines)
        # Suite lines start in the first column and end in '.', before an optional "# TypeParam" comment.
        if(Line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
            set(Suite ${CMAKE_MATCH_1})
            string(APPEND Entries
                "add_test([==[${Suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${Suite}.*]==])\n"
                "set_tests_properties([==[${Suite}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIRECTORY}]==])\n")
        endif()
    endforeach()
    file(WRITE ${TEST_SUITES_FILE}.new "${Entries}")
    file(COPY_FILE ${TEST_SUITES_FILE}.new ${TEST_SUITES_FILE} ONLY_IF_DIFFERENT)
    file(REMOVE ${TEST_SUITES_FILE}.new)
endif()
