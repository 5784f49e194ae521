// fraSubstitutions: the substitutions and equivalents list.
#include "recipes/fraSubstitutions.h"

#include "core/design_table.h"
#include "recipes/reference_rows.h"

namespace kelvaro {

namespace {
constexpr int kPixel = 15;  // twips
}

fraSubstitutions::fraSubstitutions()
    : ReferenceListWindow("fraSubstitutions", {"Please Enter An Ingredient And Try Again", false, "Update"}) {
  setCaption("Substitutions & Equivalents");
  move(0, 0, 539 * kPixel + 120, 328 * kPixel + 510);
  // Pixels at 96 dots per inch, in the tab order.
  struct Place {
    Control* control;
    int left, top, width, height;
    const char* caption;
    bool bold;
  };
  const Place places[] = {
      {&Text3, 272, 24, 241, 19, nullptr, false},   {&Text1, 272, 72, 241, 19, nullptr, false},
      {&Text5, 272, 120, 241, 19, nullptr, false},  {&Text2, 272, 168, 241, 97, nullptr, false},
      {&Command2, 272, 280, 65, 33, "Update", true}, {&Command6, 160, 280, 65, 33, "Cancel", false},
      {&Command4, 448, 280, 65, 33, "OK", false},   {&Command3, 360, 280, 73, 33, "Delete", false},
      {&Command5, 16, 280, 121, 33, "New Item", true}, {&List1, 8, 24, 241, 238, nullptr, false},
      {&Label1, 8, 8, 145, 17, "Ingredient List:", true}, {&Label4, 272, 8, 225, 17, "Ingredient", false},
      {&Label2, 272, 56, 161, 17, "Measure/Units", false}, {&Label5, 272, 104, 225, 17, "Measure Equivalent to:", false},
      {&Label3, 272, 152, 169, 17, "Substitute Ingredients with:", false},
  };
  std::vector<DesignRow> design;
  for (const Place& p : places)
    design.push_back({p.control, nullptr, 0, p.left * kPixel, p.top * kPixel, p.width * kPixel, p.height * kPixel,
                      p.caption, 8.25, p.bold});
  ApplyDesign(design);
  Text2.setMultiLine(true);
  Line1.setPoints(8 * kPixel, 272 * kPixel, 528 * kPixel, 272 * kPixel);
  Line2.setPoints(8 * kPixel, 320 * kPixel, 528 * kPixel, 320 * kPixel);
  Text4.setVisible(false);
}

std::vector<ListControl::Item> fraSubstitutions::readEntries(Database& db) { return ReadSubstitutionEntries(db); }

void fraSubstitutions::showRow(Database& db, std::int64_t id) {
  const auto row = ReadSubstitution(db, id);
  if (!row) return;
  Text3.setText(row->ingredients);
  Text1.setText(row->measure);
  Text2.setText(row->substitutions);
  Text5.setText(row->equivalent);
}

void fraSubstitutions::clearBoxes() {
  for (TextBox* box : {&Text1, &Text2, &Text3, &Text5}) box->setText("");
}

void fraSubstitutions::addRow(Database& db) {
  AddSubstitution(db, {Text3.text(), Text1.text(), Text5.text(), Text2.text()});
}

void fraSubstitutions::updateRow(Database& db, std::int64_t id) {
  UpdateSubstitution(db, id, {Text3.text(), Text1.text(), Text5.text(), Text2.text()});
}

void fraSubstitutions::deleteRow(Database& db, std::int64_t id) { DeleteSubstitution(db, id); }

}  // namespace kelvaro
