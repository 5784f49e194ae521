// The recipe window's portioning frame: Calculate, Paste Servings and
// Clear.
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "recipes/portioning.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {

void NoDataEntered(RecipeWindow& w) {
  w.app().dialogs().msgBox("Amount or Units not yet selected", MsgButtons::OK, "No Data Entered !");
  w.txtAmount.setFocus();
}

// The frame back to its start, the focus left where it is.
void ResetPortioning(RecipeWindow& w) {
  w.txtAmount.setText("");
  w.txtPortions.setText("");
  w.cboUnits.setListIndex(0);
  w.chkDozen.setValue(0);
}

}  // namespace

void RecipeWindow::bindPortioning() {
  cmdCalculate.onClick = [this] { cmdCalculate_Click(); };
  cmdNewServings.onClick = [this] { cmdNewServings_Click(); };
  cmdClearPortions.onClick = [this] { cmdClearPortions_Click(); };
}

void RecipeWindow::cmdCalculate_Click() {
  if (txtAmount.text().empty() || cboUnits.text().empty()) {
    NoDataEntered(*this);
    return;
  }
  // The portion is read as recipe quantities are: "1 1/2" is 1.5; "1,5" and
  // "-4" are refused.
  const std::optional<double> amount = AcceptPositiveQuantity(app(), txtAmount, "Amount");
  if (!amount) {
    txtPortions.setText("");  // no earlier count stays behind to be pasted
    return;
  }
  const PortionResult result = CountPortions(yieldUnit(), cboUnits.text(), shownYield(),
                                             *amount, chkDozen.value() == 1);
  switch (result.outcome) {
    case PortionOutcome::Refused:
      app().dialogs().msgBox("'Volume <--> Weight' Conversion Not Supported", MsgButtons::OK, "Conversion Error");
      txtAmount.setFocus();
      return;
    case PortionOutcome::ZeroAmount:
      // No count to paste: an earlier result must not stay behind.
      txtPortions.setText("");
      NoDataEntered(*this);
      return;
    case PortionOutcome::Portions:
      txtPortions.setText(FormatNumber(result.portions, "####.##"));
      break;
    case PortionOutcome::NoColumn:
      break;
  }
  txtPortions.setFocus();
}

// The whole count becomes the recipe's servings and the amount its serving
// type; the window's save stores them.
void RecipeWindow::cmdNewServings_Click() {
  if (txtAmount.text().empty() || txtPortions.text().empty()) {
    NoDataEntered(*this);
    return;
  }
  const double count = PositiveQuantity(txtPortions.text()).value_or(0);
  if (count < 1) {
    txtAmount.setText("");
    txtPortions.setText("");
    txtAmount.setFocus();
    return;
  }
  txtScale.setText(std::to_string(WholeServings(count)));
  const std::string servingType = std::string(chkDozen.value() == 1 ? "Dozen (" : "Servings (") + txtAmount.text() +
                                  " " + cboUnits.text() + " Ea.)";
  ResetPortioning(*this);
  Text1.setText(servingType);
  cmdSave.press();
}

void RecipeWindow::cmdClearPortions_Click() {
  ResetPortioning(*this);
  txtAmount.setFocus();
}

}  // namespace kelvaro
