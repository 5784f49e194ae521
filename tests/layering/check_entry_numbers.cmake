# Fails, naming each file and line, when code of the areas in AREAS makes a
# number of a box's text by its leading number: Val, CDbl, CLng, CInt, CSng,
# LeadingNumber, QuantityNumber, NumberOfText or the C library's readers
# (stod, stoi, stol, stoll, atof, atoi, strtod) applied to a control's text
# (`.text()`, `get("Text")`) or to a setting a box is typed into (the sales
# tax, the restocking fee, the tax percents, the money settings, the pizza
# prices). Such a text is a number only as the one reading of every box takes
# it (core/money_entry.h): a plain decimal, a quantity, a percent, a pack
# size or a whole number, else refused naming its box.
# Run as: cmake -DSOURCE_DIR=<src> "-DAREAS=sales;tickets" -P check_entry_numbers.cmake
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
include(${CMAKE_CURRENT_LIST_DIR}/counted_uses.cmake)
set(reader "(Val|CDbl|CLng|CInt|CSng|LeadingNumber|QuantityNumber|NumberOfText|stod|stoi|stol|stoll|atof|atoi|strtod)")
# What may stand between the reader and the text: a trim, a conversion, a
# control's name (a member, an element, through a pointer or a window's state).
set(between "\\((Trim\\(|Variant\\(|std::string\\(|BlankTrimmed\\()*[]A-Za-z0-9_.<>:[()-]*")
set(settings "str(SalesTax|RestockFee|TaxPercent|Mileage|StartBank|DeliveryCharge|FixedDeductionAmount|PayPeriodHours|ToppingPrice|HalfToppingPrice|ToppingCost|HalfToppingCost)")
count_uses("(^|[^A-Za-z0-9_])${reader}${between}text\\(\\)" "" "reads a box's text by its leading number"
           "(^|[^A-Za-z0-9_])${reader}${between}get\\(\"Text\"\\)" "(^|[^A-Za-z0-9_])${reader}${between}${settings}")
stop_at_faults()
message(STATUS "no box's text read by its leading number")
