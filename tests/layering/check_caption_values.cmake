# Fails, naming each file and line, when code of the areas in AREAS reads its
# state back from a control rather than from typed values: a number or money
# (Val, CDbl, CLng, CInt, LeadingNumber, ItemIdOf, PriceOfLabel, CellCents,
# CentsOf, ValueOf, stoll) taken from a control's caption; a mode told by
# comparing a caption (a window's own included) or a back colour with == or
# !=; or the text of a box the layouts keep hidden (HIDDEN_BOXES) read. Money,
# ids and modes are kept as typed values and the controls drawn from them.
# The files in ALLOWED still to change (counted_uses.cmake).
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=sales;tickets" [-DALLOWED=<file>]
#         -P check_caption_values.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/counted_uses.cmake)
# A control's name: a member, an element of an array, through a pointer.
set(control "[]A-Za-z0-9_.>[-]*(\\([A-Za-z0-9_]*\\))?[]A-Za-z0-9_.>[-]*")
set(number "(Val|CDbl|CLng|CInt|LeadingNumber|ItemIdOf|PriceOfLabel|CellCents|CentsOf|ValueOf|stoll)\\((Trim\\()?${control}caption\\(\\)")
set(compared "(Trim\\()?${control}caption\\(\\)\\)? *[!=]=")
set(compared_to "[!=]= *(Trim\\()?${control}caption\\(\\)")
set(colour "${control}backColor\\(\\) *[!=]=|[!=]= *${control}backColor\\(\\)")
# The boxes the layouts keep hidden: they show a value, never hold one.
set(hidden "(txtSUnit|txtSSaleUnit)\\.text\\(\\)")
count_uses("${number}|${compared}|${compared_to}" "" "reads a value or mode back from a control" "${colour}"
           "${hidden}")
stop_at_faults()
list(LENGTH allowed waiting)
message(STATUS "${total} uses, all in the ${waiting} allowed files")
