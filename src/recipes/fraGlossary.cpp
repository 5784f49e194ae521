// fraGlossary: the cooking glossary window.
#include "recipes/fraGlossary.h"

#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "platform/app/app.h"
#include "recipes/glossary_import.h"
#include "recipes/reference_records.h"

namespace kelvaro {

// After an add the window stays ready for the next term: "Add", nothing
// chosen, so a second term typed is added too, never written over another.
fraGlossary::fraGlossary()
    : ReferenceListWindow("fraGlossary", {"Please Enter An Item And Try Again", true, EditMode::Add}) {
  setCaption("Glossary");
  setPixelSize(573, 343, true);
  // Pixels at 96 dots per inch, in the tab order.
  const PixelPlace places[] = {
      {&Text3, 248, 32, 313, 19, nullptr, false},    {&Text2, 248, 72, 313, 209, nullptr, false},
      {&Command2, 256, 304, 81, 25, "Update", true}, {&Command6, 152, 304, 81, 25, "Cancel", false},
      {&Command5, 16, 304, 121, 25, "New Item", true}, {&Command4, 488, 304, 57, 25, "OK", false},
      {&Command3, 376, 304, 73, 25, "Delete", false}, {&List1, 8, 32, 225, 251, nullptr, false},
      {&Label1, 8, 16, 201, 17, "Glossary", false},  {&Label4, 248, 16, 225, 17, "Term", true},
      {&Label3, 248, 56, 169, 17, "Definition", true},
  };
  ApplyPixelDesign(places);
  Text2.setMultiLine(true);
  LimitBoxesToFields({{Text3, "tblglossary", "Item"}});  // the definition is long text
  PlaceRowLine(Line1, 8, 560, 296);
  PlaceRowLine(Line2, 8, 560, 336);
  mnuFile.setCaption("File");
  mnuImport.setCaption("Import");
  mnuImport.setContainer(&mnuFile);
  mnuExit.setCaption("Exit");
  mnuExit.setContainer(&mnuFile);
  // Exit presses the OK button, so both ways out run the same handler.
  mnuExit.onClick = [this] { Command4.press(); };
  mnuImport.onClick = [this] {
    App& a = app();
    ImportGlossary(a);
  };
}

// The list handling is inherited; the glossary supplies its own reads, writes and boxes through
// the overrides below.
void fraGlossary::LoadGlossaryList() { refillList(MainDatabase(app())); }

void fraGlossary::ShowGlossaryItem() { showSelected(MainDatabase(app())); }

std::vector<ListControl::Item> fraGlossary::readEntries(Database& db) { return ReadGlossaryEntries(db); }

void fraGlossary::showRow(Database& db, std::int64_t id) {
  // Assigned before the test, so a term that is no longer found also drops the one held before.
  // The boxes then keep their text, but updateRow and deleteRow have no term to work on and answer
  // ChangedElsewhere.
  shown_ = ReadGlossaryTerm(db, id);
  if (!shown_) return;
  Text3.setText(shown_->row.item);
  Text2.setText(shown_->row.desc);
}

// Empties the boxes only. The term held in shown_ is dropped separately by forgetShownRow, so
// clearing alone leaves an update aimed at the last term read.
void fraGlossary::clearBoxes() {
  Text2.setText("");
  Text3.setText("");
}

// Takes the boxes alone and ignores shown_, so a term on display does not turn an add into an
// update.
void fraGlossary::addRow(Database& db) { AddGlossaryTerm(db, {0, Text3.text(), Text2.text()}); }

WriteOutcome fraGlossary::updateRow(Database& db) {
  // The new row carries 0 as its first value, so the term to rewrite is told by shown_, passed on
  // as it was read.
  return shown_ ? UpdateGlossaryTerm(db, *shown_, {0, Text3.text(), Text2.text()}) : WriteOutcome::ChangedElsewhere;
}

// Works from the term as read, not from the boxes, so text typed but not stored has no bearing on
// what is deleted.
WriteOutcome fraGlossary::deleteRow(Database& db) {
  return shown_ ? DeleteGlossaryTerm(db, *shown_) : WriteOutcome::ChangedElsewhere;
}

}  // namespace kelvaro
