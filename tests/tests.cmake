include(GoogleTest)

function(add_test_program name library)
  add_program(${name} ${library} tests/support/main.cpp ${ARGN})
  target_include_directories(${name} PRIVATE tests tools)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock PkgConfig::SDL Threads::Threads)
  precompile_headers(${name} <gmock/gmock.h> <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

sources_in(engine_test_sources tests/engine)
add_test_program(engine_tests engine ${engine_test_sources} tests/support/sandbox.cpp
  tools/driver/virtual_hands.cpp)

# The window tests play the game's own program from outside, on a virtual X screen.
sources_in(window_test_sources tests/window)

sources_in(game_test_sources tests)
list(REMOVE_ITEM game_test_sources ${engine_test_sources} ${window_test_sources})
add_test_program(game_tests drivers ${game_test_sources})
# The baker's oven, which the game's data is made with.
target_sources(game_tests PRIVATE tools/bake/bake.cpp)

# The game's own program in a real window on a virtual X screen, played by xdotool; with
# --pictures FOLDER it keeps what it saw: window_tests build/bin/football --pictures DIR.
add_executable(window_tests tests/window/main.cpp ${window_test_sources})
target_include_directories(window_tests PRIVATE tests)
target_link_libraries(window_tests PRIVATE GTest::gtest fmt::fmt)
add_dependencies(window_tests football)
# What its eye finds on small drawn pictures needs no screen.
add_test(NAME Window.pictures
  COMMAND window_tests $<TARGET_FILE:football> --gtest_filter=*OnScreen*)
# A person plays in real time, a whole match by the keyboard and a half by touch: a few minutes.
# Under the sanitizers the game runs too slowly to be played against the clock.
if(NOT SANITIZE)
  add_test(NAME Window.keyboard
    COMMAND window_tests $<TARGET_FILE:football> --gtest_filter=RealWindow.TheMarked*)
  add_test(NAME Window.touch
    COMMAND window_tests $<TARGET_FILE:football> --gtest_filter=RealWindow.TheTouch*)
  # They play against the clock: a machine busy with the other tests would slow the game and the
  # pictures they are judged by, so each runs with nothing beside it.
  set_tests_properties(Window.keyboard Window.touch PROPERTIES RUN_SERIAL TRUE)
endif()

# The scene builders sit on top of the game: nothing that they place includes them.
add_test(NAME Layers.scenes
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/src
    -P ${CMAKE_SOURCE_DIR}/cmake/scenes_on_top.cmake)

# A short soak: whole matches of each kind must finish without an error.
foreach(kind friendly league cup penalties)
  add_test(NAME Soak.${kind} COMMAND soak --matches 2 --seed 1 --kind ${kind})
endforeach()

# The game as a person goes through it, by each kind of input: every road, each in a save folder
# of its own, and a monkey loose in the menus. Without pictures each takes seconds.
foreach(input keyboard pad touch)
  foreach(route tutorial friendly league cup training continue)
    add_test(NAME Tour.${route}.${input} COMMAND tour --route ${route} --input ${input})
  endforeach()
  add_test(NAME Tour.monkey.${input}
    COMMAND tour --route monkey --input ${input} --seed 11 --seconds 600)
endforeach()
# A newcomer's first evening, by keys and the mouse: the drills, a friendly left from the pause
# screen in the middle, early or in a replay, and the first match of a new league.
foreach(leave "2" "30" "5;--leave-in;Replay;--click-early")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "-" leaving "${leave}")
  add_test(NAME Tour.newcomer.${leaving} COMMAND tour --route newcomer --leave-after ${leave})
endforeach()
# Once drawn off screen, with the touch pad on the pictures: a minute and a half.
add_test(NAME Tour.pictures
  COMMAND tour --input touch --out ${CMAKE_BINARY_DIR}/tour-pictures)
if(SANITIZE)
  # Drawing brings in the GL driver, which keeps a few blocks to the end.
  set_tests_properties(Tour.pictures PROPERTIES
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/driver_leaks.supp")
endif()
