// fraSubstitutions, "Substitutions & Equivalents": for an ingredient, a
// measure, what it is equivalent to and what can stand in for it
// (tblsubstitutions), browsed in a sorted list and kept as typed.
#pragma once

#include <optional>

#include "recipes/reference_list_window.h"
#include "recipes/reference_records.h"

namespace kelvaro {

class fraSubstitutions : public ReferenceListWindow {
 public:
  fraSubstitutions();

  Label Label1{this, "Label1"};
  Label Label4{this, "Label4"};
  TextBox Text3{this, "Text3"};  // ingredient
  Label Label2{this, "Label2"};
  TextBox Text1{this, "Text1"};  // measure
  Label Label5{this, "Label5"};
  TextBox Text5{this, "Text5"};  // equivalent
  Label Label3{this, "Label3"};
  TextBox Text2{this, "Text2"};  // substitutions, several lines
  Line Line1{this, "Line1"};
  Line Line2{this, "Line2"};
  TextBox Text4{this, "Text4"};  // the position of the entry shown last

 protected:
  std::vector<ListControl::Item> readEntries(Database& db) override;
  void showRow(Database& db, std::int64_t id) override;
  void forgetShownRow() override { shown_.reset(); }
  void clearBoxes() override;
  TextBox& nameBox() override { return Text3; }
  void addRow(Database& db) override;
  WriteOutcome updateRow(Database& db) override;
  WriteOutcome deleteRow(Database& db) override;
  void shown(int position) override { Text4.setText(std::to_string(position)); }

 private:
  std::optional<LoadedSubstitution> shown_;  // the entry shown, as read
};

}  // namespace kelvaro
