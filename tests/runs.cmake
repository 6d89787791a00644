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
