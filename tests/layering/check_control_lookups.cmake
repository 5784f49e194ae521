# Fails, naming each file and line, when window code of the areas in AREAS
# looks up a control of another window by its name: a call of control,
# controlIfAny or findControl (with or without a control kind) on a receiver
# other than the window itself (`w->control("…")`, `form.control<Label>(…)`).
# Such windows reach another window through its typed members or a typed
# call instead. The files in ALLOWED still to change (counted_uses.cmake).
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=sales;tickets" [-DALLOWED=<file>]
#         -P check_control_lookups.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/counted_uses.cmake)
count_uses("[]A-Za-z0-9_)]+(->|\\.)(control|controlIfAny|findControl)(<[A-Za-z0-9_:]+>)?\\(" "^this->"
           "looks up another window's control by name")
stop_at_faults()
list(LENGTH allowed waiting)
message(STATUS "${total} uses, all in the ${waiting} allowed files")
