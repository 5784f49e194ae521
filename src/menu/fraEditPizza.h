// fraEditPizza: "Edit Pizza Items", the one pizza definition (the first row
// of tblPizza): the price and cost of a topping per size on a whole and on a
// half pie, ten preparations and twenty toppings. OK writes the boxes back
// and closes; Cancel closes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "menu/structure_records.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraEditPizza : public Form {
 public:
  fraEditPizza();
  App& app() const { return *Form::app(); }

  Label lblID{this, "lblID"};  // hidden: draws the id of the row shown
  TextBox txtSml{this, "txtSml"}, txtMed{this, "txtMed"}, txtReg{this, "txtReg"}, txtLrg{this, "txtLrg"},
      txtXlg{this, "txtXlg"};
  TextBox txtHSml{this, "txtHSml"}, txtHMed{this, "txtHMed"}, txtHReg{this, "txtHReg"}, txtHLrg{this, "txtHLrg"},
      txtHXlg{this, "txtHXlg"};
  TextBox txtSmlC{this, "txtSmlC"}, txtMedC{this, "txtMedC"}, txtRegC{this, "txtRegC"}, txtLrgC{this, "txtLrgC"},
      txtXlgC{this, "txtXlgC"};
  TextBox txtHSmlC{this, "txtHSmlC"}, txtHMedC{this, "txtHMedC"}, txtHRegC{this, "txtHRegC"},
      txtHLrgC{this, "txtHLrgC"}, txtHXlgC{this, "txtHXlgC"};
  ControlArray<TextBox> txtPrep{this, "txtPrep", 11};
  ControlArray<TextBox> txtTop{this, "txtTop", 21};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdOk{this, "cmdOk"};
  ControlArray<Label> lblCaption{this, "lblCaption"};

  // The twenty money boxes in the order of the row's amount fields.
  std::array<TextBox*, 20> moneyBoxes();

  void cmdOk_Click();
  void cmdCancel_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  Label& caption(const char* text, int left, int top, int width);
  // The row as it stands onto the boxes, kept as read; none when there is
  // no row.
  void loadRow();
  // The fields as OK writes them from the boxes.
  pizza::Fields boxFields();

  std::optional<pizza::LoadedPizza> read_;  // the row shown, as read
};

}  // namespace kelvaro
