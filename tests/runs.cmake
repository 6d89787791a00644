# Runs of the real game binary, added to ctest by the top-level CMakeLists.txt.
#
# Windowed runs draw into a virtual X display (xvfb-run) and keep their screenshots in
# <build>/artifacts/ for people to look at.

set(CONTRAIL_ARTIFACTS ${CMAKE_BINARY_DIR}/artifacts)
file(MAKE_DIRECTORY ${CONTRAIL_ARTIFACTS})

find_program(CONTRAIL_XVFB_RUN xvfb-run)
if(CONTRAIL_XVFB_RUN)
  # The demo scene through the whole windowed game: window, GL ES context, frames, PNG.
  add_test(NAME run_windowed_render_demo
           COMMAND ${CONTRAIL_XVFB_RUN} -a -s "-screen 0 1280x720x24"
                   $<TARGET_FILE:contrail> --store :memory: --quiet --scene RenderDemo --frames 30
                   --screenshot ${CONTRAIL_ARTIFACTS}/render_demo.png
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(run_windowed_render_demo PROPERTIES LABELS windowed TIMEOUT 120)
else()
  message(WARNING "xvfb-run not found: the windowed runs are left out (install xvfb)")
endif()

# Window options that make no sense are refused with exit code 2 and a message naming the option.
function(contrail_refused name message)
  add_test(NAME ${name}
           COMMAND sh -c "msg=$1; shift; out=$(\"$@\" 2>&1); code=$?; echo \"$out\"; [ $code -eq 2 ] && echo \"$out\" | grep -qF -- \"$msg\""
                   refused "${message}" $<TARGET_FILE:contrail> ${ARGN}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS app)
endfunction()
contrail_refused(run_refuses_tiny_window "--width expects a whole number of pixels from 64 to 16384, got '10'"
                 --width 10)
contrail_refused(run_refuses_headless_screenshot "--screenshot needs a window; leave out --headless"
                 --headless --screenshot shot.png)
contrail_refused(run_refuses_windowed_seconds "--seconds is for --headless runs" --seconds 3)

# A windowed run without a display stops at once with a message instead of running unseen.
add_test(NAME run_without_display_stops
         COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \"$1\" --store :memory: --quiet --frames 600 2>&1); code=$?; echo \"$out\"; [ $code -eq 1 ] && echo \"$out\" | grep -qF 'no display for the window'"
                 nodisplay $<TARGET_FILE:contrail>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_without_display_stops PROPERTIES LABELS app TIMEOUT 60)

# Every level flown by the autopilot from a fresh store, with the player's controls only. Levels
# 1-38 (story, missile and fire strikes, races, stunts, parking, calligraphy, balloons) must finish
# with at least one star. Free flight (39) and coins grab (40) never end by themselves: 300
# simulated seconds without a failure, with checkpoints or coins taken.
set(CONTRAIL_RUNS ${CMAKE_BINARY_DIR}/runs)
file(MAKE_DIRECTORY ${CONTRAIL_RUNS})
foreach(level RANGE 1 40)
  # What an endless level must have counted in its report.
  set(endless "")
  if(level EQUAL 39)
    set(endless checkpoints)
  elseif(level EQUAL 40)
    set(endless coinsTaken)
  endif()
  if(endless)
    set(run "\"$1\" --headless --quiet --level $3 --autopilot --seconds 300 --report --store \"$2\"")
    set(check "! echo \"$out\" | grep -q '\"outcome\": \"failed\"' && echo \"$out\" | grep -qE \"\\\"$4\\\": [1-9]\"")
  else()
    set(run "\"$1\" --headless --quiet --level $3 --autopilot --report --store \"$2\"")
    set(check "echo \"$out\" | grep -q '\"outcome\": \"finished\"' && echo \"$out\" | grep -qE '\"stars\": [123],'")
  endif()
  add_test(NAME run_autopilot_level_${level}
           COMMAND sh -c "rm -f \"$2\" \"$2-wal\" \"$2-shm\"; out=$(${run}) || exit 1; echo \"$out\"; ${check}"
                   autopilot $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/autopilot_level_${level}.db ${level} ${endless}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(run_autopilot_level_${level} PROPERTIES LABELS autopilot TIMEOUT 300)
endforeach()

# The pinned report: level 1 with craft 0 and seed 1, flown by the autopilot from a fresh store,
# must give exactly the stored report, so a change to flight or physics that moves the result shows
# up here. When such a change is meant, look at the new report and re-pin it on purpose:
#   build/contrail --headless --quiet --level 1 --craft 0 --autopilot --report --seed 1 \
#     --store :memory: > tests/pinned/autopilot_level_1_craft_0_seed_1.json
add_test(NAME run_autopilot_pinned_report
         COMMAND sh -c "out=$(\"$1\" --headless --quiet --level 1 --craft 0 --autopilot --report --seed 1 --store :memory:) || exit 1; pinned=$(cat tests/pinned/autopilot_level_1_craft_0_seed_1.json); echo \"now:    $out\"; echo \"pinned: $pinned\"; [ \"$out\" = \"$pinned\" ]"
                 pinned $<TARGET_FILE:contrail>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_autopilot_pinned_report PROPERTIES LABELS autopilot TIMEOUT 300)

# A level's best run is kept in the store as a replay; flown again from there it ends in the same
# report as the run it recorded, and it leaves the stored progress as that run left it.
foreach(level 1 3 6)
  add_test(NAME run_replay_level_${level}
           COMMAND sh -c "rm -f \"$2\" \"$2-wal\" \"$2-shm\"; a=$(\"$1\" --headless --quiet --level $3 --autopilot --report --store \"$2\") || exit 1; b=$(\"$1\" --headless --quiet --replay $3 --report --store \"$2\") || exit 1; echo \"recorded: $a\"; echo \"replayed: $b\"; [ \"$a\" = \"$b\" ] || exit 1; coins=$(echo \"$a\" | sed 's/.*\"coinsAfter\": \\([0-9]*\\).*/\\1/'); printf 'expect store int Coins == %s\\n' \"$coins\" > \"$2.script\"; \"$1\" --headless --quiet --store \"$2\" --script \"$2.script\""
                   replay $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/replay_level_${level}.db ${level}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(run_replay_level_${level} PROPERTIES LABELS autopilot TIMEOUT 300)
endforeach()
contrail_refused(run_replay_needs_a_stored_run "the store holds no replay of level 5" --headless --store :memory: --replay 5)

# The same arguments give the same run, bit for bit.
add_test(NAME run_headless_is_repeatable
         COMMAND sh -c "a=$(\"$1\" --headless --quiet --level 3 --autopilot --report --seed 7 --store :memory:) && b=$(\"$1\" --headless --quiet --level 3 --autopilot --report --seed 7 --store :memory:) && echo \"$a\" && [ \"$a\" = \"$b\" ]"
                 repeat $<TARGET_FILE:contrail>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_headless_is_repeatable PROPERTIES LABELS app TIMEOUT 300)

# Scenario scripts: a level flown by hand-written inputs, and a wrong expectation that must fail
# with its line number and exit code 1.
add_test(NAME run_scenario_level1_by_hand
         COMMAND $<TARGET_FILE:contrail> --headless --quiet --level 1 --store :memory:
                 --script tests/scenarios/level1_by_hand.script
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_level1_by_hand PROPERTIES LABELS scenario TIMEOUT 300)
# Level 1 played with the keyboard only, and with a gamepad only, to the finished panel.
foreach(device keyboard gamepad)
  add_test(NAME run_scenario_level1_${device}
           COMMAND $<TARGET_FILE:contrail> --headless --quiet --level 1 --store :memory:
                   --script tests/scenarios/level1_${device}.script
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(run_scenario_level1_${device} PROPERTIES LABELS scenario TIMEOUT 300)
endforeach()
add_test(NAME run_scenario_wrong_expectation
         COMMAND sh -c "out=$(\"$1\" --headless --store :memory: --scene SceneGamePlayLevels --script tests/scenarios/wrong_expectation.script 2>&1); code=$?; echo \"$out\"; [ $code -eq 1 ] && echo \"$out\" | grep -qF 'tests/scenarios/wrong_expectation.script:6: expected store int Coins >= 1000, but found \"250\"'"
                 wrong $<TARGET_FILE:contrail>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_wrong_expectation PROPERTIES LABELS scenario TIMEOUT 120)
add_test(NAME run_scenario_malformed_line
         COMMAND sh -c "printf 'wait 1\\nfly home\\n' > \"$2\"; out=$(\"$1\" --headless --store :memory: --script \"$2\" 2>&1); code=$?; echo \"$out\"; [ $code -eq 2 ] && echo \"$out\" | grep -qF \"$2:2: unknown command 'fly'\""
                 malformed $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/malformed.script
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_malformed_line PROPERTIES LABELS scenario TIMEOUT 60)

# Levels 1, 2, 3 and 6 in a window while the autopilot flies them: a picture in play with the HUD
# and one of the finished panel each, kept in build/artifacts for people to look at.
if(CONTRAIL_XVFB_RUN)
  foreach(level 1 2 3 6)
    add_test(NAME run_windowed_level_${level}_screens
             COMMAND ${CONTRAIL_XVFB_RUN} -a -s "-screen 0 1280x720x24"
                     $<TARGET_FILE:contrail> --quiet --level ${level} --store :memory: --dt 0.0166667
                     --autopilot --script tests/scenarios/screens_level${level}.script
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(run_windowed_level_${level}_screens PROPERTIES
                         LABELS windowed TIMEOUT 600 ENVIRONMENT "CONTRAIL_ARTIFACTS=${CONTRAIL_ARTIFACTS}")
  endforeach()
endif()

# The showcase through the whole windowed game: sky, sea, hills, the runway with the twelve crafts,
# their exhaust and the HUD widgets in one picture, kept for people to look at. A script opens the
# throttle; a fixed delta makes every run show the same moment.
if(CONTRAIL_XVFB_RUN)
  add_test(NAME run_windowed_showcase
           COMMAND ${CONTRAIL_XVFB_RUN} -a -s "-screen 0 1280x720x24"
                   $<TARGET_FILE:contrail> --store :memory: --quiet --scene Showcase --dt 0.016667
                   --script tests/showcase/open_throttle.script --screenshot ${CONTRAIL_ARTIFACTS}/showcase.png
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(run_windowed_showcase PROPERTIES LABELS windowed TIMEOUT 120)
endif()

# The front end from a fresh store, headless, through the menu's own buttons: start-up, profile,
# hangar, story mode, level 1 flown by the autopilot, back to the menu and level 2 open.
add_test(NAME run_scenario_menu_to_level2_by_taps
         COMMAND sh -c "rm -f \"$2\" \"$2-wal\" \"$2-shm\"; exec \"$1\" --headless --quiet --autopilot --store \"$2\" --script tests/scenarios/menu_to_level2_by_taps.script"
                 taps $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/menu_by_taps.db
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_menu_to_level2_by_taps PROPERTIES LABELS scenario TIMEOUT 300)
# The hangar from a fresh store, headless: craft 2 bought and put into use, level 1 flown in it.
add_test(NAME run_scenario_hangar_buy_use_fly
         COMMAND sh -c "rm -f \"$2\" \"$2-wal\" \"$2-shm\"; exec \"$1\" --headless --quiet --autopilot --store \"$2\" --script tests/scenarios/hangar_buy_use_fly.script"
                 hangar $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/hangar_buy_use_fly.db
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_hangar_buy_use_fly PROPERTIES LABELS "scenario;hangar" TIMEOUT 300)
# The fortune wheel from a fresh store, headless: a video turn, spent on a spin that pays.
add_test(NAME run_scenario_wheel_video_spin
         COMMAND sh -c "rm -f \"$2\" \"$2-wal\" \"$2-shm\"; exec \"$1\" --headless --quiet --store \"$2\" --script tests/scenarios/wheel_video_spin.script"
                 wheel $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/wheel_video_spin.db
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_wheel_video_spin PROPERTIES LABELS scenario TIMEOUT 120)
# The game services and the level-end advert from a fresh store with the desktop host, headless:
# achievements earned by joining and by finishing level 1, the advert skipped, the run on the
# leaderboard; a second start on the same file still shows them.
add_test(NAME run_scenario_services_first_level
         COMMAND sh -c "rm -f \"$2\" \"$2-wal\" \"$2-shm\"; \"$1\" --headless --quiet --autopilot --host desktop:overseas --store \"$2\" --script tests/scenarios/services_first_level.script && exec \"$1\" --headless --quiet --host desktop:overseas --store \"$2\" --script tests/scenarios/services_after_restart.script"
                 services $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/services_first_level.db
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_services_first_level PROPERTIES LABELS "scenario;services" TIMEOUT 300)
# The same path by keyboard events only: arrows, Return and Escape.
add_test(NAME run_scenario_menu_to_level2_by_keys
         COMMAND sh -c "rm -f \"$2\" \"$2-wal\" \"$2-shm\"; exec \"$1\" --headless --quiet --autopilot --store \"$2\" --script tests/scenarios/menu_to_level2_by_keys.script"
                 keys $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/menu_by_keys.db
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_menu_to_level2_by_keys PROPERTIES LABELS scenario TIMEOUT 300)

# Progress carried through --export-save and --import-save (a level flown, exported, imported
# into a fresh store, exported again), and a file of a newer game refused without a change.
add_test(NAME run_save_transfer
         COMMAND sh tests/run_save_transfer.sh $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/save_transfer
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_save_transfer PROPERTIES LABELS app TIMEOUT 300)
# Scripts that are folders or cannot be read (as the user nobody when the tests run as root).
add_test(NAME run_unreadable_script
         COMMAND sh tests/run_unreadable_script.sh $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/unreadable_script
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_unreadable_script PROPERTIES LABELS app TIMEOUT 60 SKIP_RETURN_CODE 77)
# The same from the second settings page's Export and Import buttons, in a folder of its own (the
# export is written beside the store).
add_test(NAME run_scenario_settings_save_transfer
         COMMAND sh -c "rm -rf \"$2\" && mkdir -p \"$2\" && \"$1\" --headless --quiet --store \"$2/save.db\" --script tests/scenarios/settings_save_transfer.script && ls \"$2\" | grep -q '^contrail-save.json$' && ls \"$2\" | grep -q '^save.db.before-import-'"
                 settings $<TARGET_FILE:contrail> ${CONTRAIL_RUNS}/settings_save_transfer
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(run_scenario_settings_save_transfer PROPERTIES LABELS scenario TIMEOUT 120)
