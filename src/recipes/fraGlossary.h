// fraGlossary, "Glossary": the recipe book's cooking terms (tblglossary),
// each with its definition, browsed in a sorted list, kept as typed and
// imported from a text file.
#pragma once

#include <optional>

#include "recipes/reference_list_window.h"
#include "recipes/reference_records.h"

namespace kelvaro {

class fraGlossary : public ReferenceListWindow {
 public:
  fraGlossary();

  Label Label1{this, "Label1"};
  Label Label4{this, "Label4"};
  TextBox Text3{this, "Text3"};  // the term
  Label Label3{this, "Label3"};
  TextBox Text2{this, "Text2"};  // the definition, several lines
  Line Line1{this, "Line1"};
  Line Line2{this, "Line2"};
  Menu mnuFile{this, "mnuFile"};
  Menu mnuImport{this, "mnuImport"};
  Menu mnuExit{this, "mnuExit"};

  // Every term in the list (nothing selected), both boxes empty; the
  // database stays open.
  void LoadGlossaryList();
  // The selected term in the boxes (empty without one); the database stays open.
  void ShowGlossaryItem();

 protected:
  std::vector<ListControl::Item> readEntries(Database& db) override;
  void showRow(Database& db, std::int64_t id) override;
  void forgetShownRow() override { shown_.reset(); }
  void clearBoxes() override;
  TextBox& nameBox() override { return Text3; }
  void addRow(Database& db) override;
  WriteOutcome updateRow(Database& db) override;
  WriteOutcome deleteRow(Database& db) override;

 private:
  std::optional<LoadedGlossaryTerm> shown_;  // the entry shown, as read
};

}  // namespace kelvaro
