# Fails, naming each file and line, when code of the areas in AREAS runs its
# logic by pressing a button by code (`.press()`, `->press()`, or by name
# through PressButtonOf): a handler
# calls the function the button's handler calls. A press stays only where the
# user's own key press does it, marked so on its line ("the user's own key").
# The files in ALLOWED still to change (counted_uses.cmake).
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=sales;tickets" [-DALLOWED=<file>]
#         -P check_press_chains.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/counted_uses.cmake)
set(SKIP_LINES "// .*the user's own key")
count_uses("[]A-Za-z0-9_.>()[-]*[.>]press\\(\\)" "" "presses a button to run logic" "PressButtonOf\\(")
stop_at_faults()
list(LENGTH allowed waiting)
message(STATUS "${total} presses, all in the ${waiting} allowed files")
