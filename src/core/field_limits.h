// The one limit of each stored text field: the longest text it holds, in
// characters, as the schema's definition of its table gives it. The windows'
// boxes take no more (MaxLength), the writers of the program's files write
// no more, and their readers refuse more, naming the field: what a window
// stores is read back whole.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvaro {

class Control;

// The field's limit; 0 for text of any length (long text) and for a number
// field. A table or field the schema lacks is a bug (raises).
std::int64_t FieldLimit(std::string_view table, std::string_view field);

// True when the text is longer than the limit (0: no limit).
bool OverLimit(std::string_view text, std::int64_t limit);

// The text with the suffix the program adds to it (" - New" to a taken
// name), its own last characters given up where both together would be
// longer than the limit (0: no limit).
std::string WithSuffixWithin(std::string_view text, std::string_view suffix, std::int64_t limit);

// The reason a reader refuses a value: "the Supplier is longer than 255
// characters".
std::string OverLimitText(std::string_view what, std::int64_t limit);

// A stored value a writer would write longer than its field takes, which the
// file's reader would refuse: raises 3163, naming it (`what`: "the
// Ingredients of recipe "Stew"") and the file (`source`).
[[noreturn]] void RaiseOverLimit(std::string_view what, std::int64_t limit, std::string_view source);
// Raises so when the text is longer than the limit.
void CheckLimit(std::string_view text, std::int64_t limit, std::string_view what, std::string_view source);

// A box of a window and the field it is stored into.
struct FieldBox {
  Control& box;  // a text box or an editable combo box
  const char* table;
  const char* field;
};
// Each box takes no more characters than its field holds (its MaxLength).
void LimitBoxesToFields(std::initializer_list<FieldBox> boxes);
// A box whose text is stored with more around it (a line's note after its
// item): it takes what the field leaves (0: any number of characters).
void LimitBoxToLength(Control& box, std::int64_t limit);

}  // namespace kelvaro
