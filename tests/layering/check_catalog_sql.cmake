# Fails, naming each file and line, when SQL on the menu items (tblplates)
# or the items (tblingredlist) is written outside the catalog: a string
# literal that names either table, in any letter case, beside other text (a
# statement or a part of one). A literal of the bare name, as a change notice
# or a generic routine's table takes it, passes. The catalog owns these
# statements and the schema (core/schema) makes the tables; the files in
# ALLOWED keep theirs still (counted_uses.cmake).
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=<areas>" [-DALLOWED=<file>]
#         -P check_catalog_sql.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/counted_uses.cmake)
list(REMOVE_ITEM AREAS catalog)
set(SKIP_DIRS core/schema)
set(table "[Tt][Bb][Ll]([Pp][Ll][Aa][Tt][Ee][Ss]|[Ii][Nn][Gg][Rr][Ee][Dd][Ll][Ii][Ss][Tt])")
# A use runs from a quote to the name, never across a ; (a list's separator)
# nor into a comment.
count_uses("\"[^\";]*[^\";A-Za-z0-9_]${table}([^A-Za-z0-9_]|$)|\"${table}[^\";A-Za-z0-9_]"
           "//" "writes SQL on a table the catalog owns")
stop_at_faults()
list(LENGTH allowed waiting)
message(STATUS "${total} statements, all in the ${waiting} allowed files")
