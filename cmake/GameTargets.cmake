# Shared flags for every target of the game.
add_library(game_options INTERFACE)
target_compile_options(game_options INTERFACE -Wall -Wextra -Wpedantic)
if(GAME_WARNINGS_AS_ERRORS)
  target_compile_options(game_options INTERFACE -Werror)
endif()
if(GAME_SANITIZE)
  # Compressed debug sections: the sanitizer build's test programs are the
  # biggest files of a build and would otherwise fill a small CI disk.
  target_compile_options(game_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -gz)
  target_link_options(game_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -gz)
endif()
target_include_directories(game_options INTERFACE ${PROJECT_SOURCE_DIR})

# game_library(<name> SOURCES ... [DEPS ...])
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC game_options ${ARG_DEPS})
endfunction()

# game_test(<name> LABEL unit|scenario SOURCES ... [DEPS ...])
# One executable per source folder; every case is registered with CTest.
function(game_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE game_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "GAME_RESOURCES=${PROJECT_SOURCE_DIR}/resources;GAME_SERVER_DATA=${PROJECT_SOURCE_DIR}/server_data"
    DISCOVERY_TIMEOUT 60)
endfunction()

# game_bench(<name> SOURCES ... [DEPS ...]): built, never run by CI.
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE game_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
