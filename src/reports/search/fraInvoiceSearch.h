// fraInvoiceSearch: "Sales Invoice (Receipt) Search". Five type buttons (the
// chosen one light cyan, its caption in Label2), the key, START SEARCH with
// its checks, Cancel. Its closing enables again what its opening disabled,
// and closes a report viewer that waited hidden for its results.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraInvoiceSearch : public Form {
 public:
  fraInvoiceSearch();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  Line Line1{this, "Line1"};
  Line Line2{this, "Line2"};
  CommandButton cmdInvoice{this, "cmdInvoice"};
  CommandButton cmdPhone{this, "cmdPhone"};
  CommandButton cmdName{this, "cmdName"};
  CommandButton cmdCredit{this, "cmdCredit"};
  CommandButton cmdCheck{this, "cmdCheck"};
  Label Label2{this, "Label2"};
  TextBox txtSearch{this, "txtSearch"};
  CommandButton cmdSearch{this, "cmdSearch"};
  CommandButton cmdCancel{this, "cmdCancel"};
  Label Label3{this, "Label3"};

  // A type button pressed (its row in the order the buttons stand): it alone light cyan, its caption in Label2.
  void chooseType(std::size_t type);
  void cmdSearch_Click();
  void txtSearch_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  std::optional<std::size_t> chosen_;  // the search type chosen, none until a button is pressed
};

}  // namespace kelvaro
