# Fails, naming each file and line, when code of the areas in AREAS makes a
# number of a box's text by its leading number: Val, CDbl, CLng, CInt, CSng,
# LeadingNumber, QuantityNumber, NumberOfText or the C library's readers
# (stod, stoi, stol, stoll, atof, atoi, strtod) applied to a control's text
# (`.text()`, `get("Text")`) or to a setting a box is typed into (the sales
# tax, the restocking fee, the tax percents, the money settings, the pizza
# prices). Such a text is a number only as the one reading of every box takes
# it (core/money_entry.h): a plain decimal, a quantity, a percent, a pack
# size or a whole number, else refused naming its box. Such a text is found
# by kind, also through a variable or a parameter (below); ALLOWED, when
# set, lists file|count of those reads a file still makes.
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=sales;tickets" [-DALLOWED=<list>] -P check_entry_numbers.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/counted_uses.cmake)
set(reader "(Val|CDbl|CLng|CInt|CSng|LeadingNumber|QuantityNumber|NumberOfText|stod|stoi|stol|stoll|atof|atoi|strtod)")
# What may stand between the reader and the text: a trim, a conversion, a
# control's name (a member, an element, through a pointer or a window's state).
set(between "\\((Trim\\(|Variant\\(|std::string\\(|BlankTrimmed\\()*[]A-Za-z0-9_.<>:[()-]*")
set(settings "str(SalesTax|RestockFee|TaxPercent|Mileage|StartBank|DeliveryCharge|FixedDeductionAmount|PayPeriodHours|ToppingPrice|HalfToppingPrice|ToppingCost|HalfToppingCost)")
count_uses("(^|[^A-Za-z0-9_])${reader}${between}text\\(\\)" "" "reads a box's text by its leading number"
           "(^|[^A-Za-z0-9_])${reader}${between}get\\(\"Text\"\\)" "(^|[^A-Za-z0-9_])${reader}${between}${settings}")
# By kind: a text that came from a box or a typed setting is found also when
# it reaches the reader through a variable or a parameter. A variable (or a
# member) assigned such a text, and a function whose text parameter reaches a
# reader, count as such a text and such a reader in their file; the latter in
# every file, until no further function is found.
set(source "(text\\(\\)|get\\(\"Text\"\\)|${settings})")
set(param_type "(std::string_view|std::string|QString|Variant)( const)? ?&? ?")
area_files(files)
# The text is the reader's argument itself, trimmed or converted at most;
# a derived reader's argument at any place.
set(wrappers "(Trim\\(|Variant\\(|std::string\\(|BlankTrimmed\\(|NumberText\\(|\\*)*")
# A control or a setting reached through members, elements and accessors.
set(chain "([]A-Za-z0-9_<>:[]+(\\([A-Za-z0-9_\"]*\\))?(\\.|->))*")
# A file's text, its brackets read as angle brackets: a bracket would join
# the elements of a list.
macro(read_source file)
  file(READ ${file} content)
  string(REPLACE "[" "<" content "${content}")
  string(REPLACE "]" ">" content "${content}")
endmacro()
# The names in `matches` before the regex `after`, into `out`.
macro(names_before matches after out)
  set(${out})
  foreach(one IN LISTS ${matches})
    if(one MATCHES "([A-Za-z_][A-Za-z0-9_]*)${after}")
      list(APPEND ${out} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endmacro()
# The texts a file holds in its variables.
foreach(file IN LISTS files)
  read_source(${file})
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*( = |{)([^;=?]*\\? )?${wrappers}${chain}${source}" assigned "${content}")
  names_before(assigned "( = |{)" names)
  list(REMOVE_DUPLICATES names)
  set_property(GLOBAL PROPERTY "texts:${file}" "${names}")
endforeach()
# A use of a text `names` (a regex of names) by a reader in `readers`.
macro(text_use_pattern readers names out)
  set(${out} "(^|[^A-Za-z0-9_])${readers}\\(([^;()]*, )?${wrappers}([A-Za-z0-9_]+(\\.|->))?(${names})[),]")
endmacro()
# The functions whose text parameter reaches a reader, round by round.
set(derived)
foreach(round RANGE 1 4)
  if(derived)
    list(JOIN derived "|" more)
    string(REGEX REPLACE "\\)$" "|${more})" readers "${reader}")
  else()
    set(readers "${reader}")
  endif()
  set(grown FALSE)
  foreach(file IN LISTS files)
    read_source(${file})
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_:]*\\([^;{}()]*\\)( const)? {" signatures "${content}")
    foreach(signature IN LISTS signatures)
      string(REGEX REPLACE "^([A-Za-z0-9_:]*)\\(.*" "\\1" function "${signature}")
      string(REGEX REPLACE ".*:" "" function "${function}")
      if(function IN_LIST derived OR function MATCHES "^(if|for|while|switch|catch|${reader})$")
        continue()
      endif()
      string(REGEX MATCHALL "${param_type}[A-Za-z_][A-Za-z0-9_]*[,)]" params "${signature}")
      names_before(params "[,)]$" names)
      if(NOT names)
        continue()
      endif()
      string(FIND "${content}" "${signature}" start)
      string(SUBSTRING "${content}" ${start} -1 body)
      # A body on the signature's line, else to the function's closing line.
      string(FIND "${body}" "\n" end)
      string(SUBSTRING "${body}" 0 ${end} first)
      if(NOT first MATCHES "}$")
        string(FIND "${body}" "\n}" end)
      endif()
      string(SUBSTRING "${body}" 0 ${end} body)
      list(JOIN names "|" names)
      text_use_pattern("${readers}" "${names}" pattern)
      if(body MATCHES "${pattern}")
        list(APPEND derived ${function})
        set(grown TRUE)
      endif()
    endforeach()
  endforeach()
  if(NOT grown)
    break()
  endif()
endforeach()
# The uses: a text variable by any reader, a box's text by a derived reader.
foreach(file IN LISTS files)
  get_property(names GLOBAL PROPERTY "texts:${file}")
  set(patterns)
  if(names)
    list(JOIN names "|" joined)
    text_use_pattern("${readers}" "${joined}" pattern)
    list(APPEND patterns "${pattern}")
  endif()
  if(derived)
    list(APPEND patterns "(^|[^A-Za-z0-9_])(${more})\\(([^;()]*, )?${wrappers}${chain}${source}")
  endif()
  if(NOT patterns)
    continue()
  endif()
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
  file(STRINGS ${file} lines)
  set(number 0)
  set(places)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    foreach(pattern IN LISTS patterns)
      string(REGEX MATCHALL "${pattern}" uses "${line}")
      foreach(use IN LISTS uses)
        list(APPEND places "${relative}:${number}: ${use}… reads a box's text by its leading number through a variable or a parameter")
      endforeach()
    endforeach()
  endforeach()
  list(LENGTH places count)
  if(count GREATER 0)
    check_count(${relative} count places)
  endif()
endforeach()
stop_at_faults()
message(STATUS "no box's text read by its leading number")
