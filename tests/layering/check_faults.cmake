# What the layering checks share: the allowed list read from ALLOWED (one
# entry a line, # starts a comment) and the end of a check, where an allowed
# entry that no longer occurs (not in found_allowed) is a fault too and the
# faults, when there are any, stop the check, one a line. The including
# check sets policy CMP0057 (IN_LIST).
set(allowed)
if(ALLOWED)
  file(STRINGS ${ALLOWED} allowed REGEX "^[^#]")
endif()
set(faults)
set(found_allowed)

macro(stop_at_faults)
  foreach(entry IN LISTS allowed)
    if(NOT entry IN_LIST found_allowed)
      list(APPEND faults "${ALLOWED}: ${entry} no longer occurs: take it off the list")
    endif()
  endforeach()
  if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endmacro()
