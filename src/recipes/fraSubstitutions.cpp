// fraSubstitutions: the substitutions and equivalents list.
#include "recipes/fraSubstitutions.h"

#include "core/field_limits.h"
#include "recipes/reference_records.h"

namespace kelvaro {

// The box numbers follow neither the screen nor the table: Text3 is the ingredient, Text1 the
// measure, Text5 the equivalent and Text2 the substitutes. Every method below relies on this
// pairing.
fraSubstitutions::fraSubstitutions()
    : ReferenceListWindow("fraSubstitutions", {"Please Enter An Ingredient And Try Again", false, EditMode::Update}) {
  setCaption("Substitutions & Equivalents");
  setPixelSize(539, 328, false);
  // Pixels at 96 dots per inch, in the tab order.
  const PixelPlace places[] = {
      {&Text3, 272, 24, 241, 19, nullptr, false},   {&Text1, 272, 72, 241, 19, nullptr, false},
      {&Text5, 272, 120, 241, 19, nullptr, false},  {&Text2, 272, 168, 241, 97, nullptr, false},
      {&Command2, 272, 280, 65, 33, "Update", true}, {&Command6, 160, 280, 65, 33, "Cancel", false},
      {&Command4, 448, 280, 65, 33, "OK", false},   {&Command3, 360, 280, 73, 33, "Delete", false},
      {&Command5, 16, 280, 121, 33, "New Item", true}, {&List1, 8, 24, 241, 238, nullptr, false},
      {&Label1, 8, 8, 145, 17, "Ingredient List:", true}, {&Label4, 272, 8, 225, 17, "Ingredient", false},
      {&Label2, 272, 56, 161, 17, "Measure/Units", false}, {&Label5, 272, 104, 225, 17, "Measure Equivalent to:", false},
      {&Label3, 272, 152, 169, 17, "Substitute Ingredients with:", false},
  };
  ApplyPixelDesign(places);
  Text2.setMultiLine(true);
  LimitBoxesToFields({{Text3, "tblsubstitutions", "Ingredients"},
                      {Text1, "tblsubstitutions", "Measure"},
                      {Text5, "tblsubstitutions", "equivalent"},
                      {Text2, "tblsubstitutions", "Substitutions"}});
  PlaceRowLine(Line1, 8, 528, 272);
  PlaceRowLine(Line2, 8, 528, 320);
  // Never seen by the user; it only holds the list position that shown() writes into it.
  Text4.setVisible(false);
}

std::vector<ListControl::Item> fraSubstitutions::readEntries(Database& db) { return ReadSubstitutionEntries(db); }

void fraSubstitutions::showRow(Database& db, std::int64_t id) {
  // Assigned before the test, so a row that can't be read also empties shown_. The boxes then keep
  // their earlier text, but updateRow and deleteRow have no row to act on and answer
  // ChangedElsewhere.
  shown_ = ReadSubstitution(db, id);
  if (!shown_) return;
  const Substitution& row = shown_->row;
  Text3.setText(row.ingredients);
  Text1.setText(row.measure);
  Text2.setText(row.substitutions);
  Text5.setText(row.equivalent);
}

void fraSubstitutions::clearBoxes() {
  // Text4 is left out because it holds a position, not part of an entry.
  for (TextBox* box : {&Text1, &Text2, &Text3, &Text5}) box->setText("");
}

void fraSubstitutions::addRow(Database& db) {
  // The texts go by position as ingredient, measure, equivalent, substitutes. All four are
  // strings, so swapping Text5 and Text2 would compile and store them in each other's fields.
  AddSubstitution(db, {0, Text3.text(), Text1.text(), Text5.text(), Text2.text()});
}

WriteOutcome fraSubstitutions::updateRow(Database& db) {
  // The row as it was read goes along with the new texts; without one, the database is not
  // touched.
  return shown_ ? UpdateSubstitution(db, *shown_, {0, Text3.text(), Text1.text(), Text5.text(), Text2.text()})
                : WriteOutcome::ChangedElsewhere;
}

WriteOutcome fraSubstitutions::deleteRow(Database& db) {
  return shown_ ? DeleteSubstitution(db, *shown_) : WriteOutcome::ChangedElsewhere;
}

}  // namespace kelvaro
