// fraCustomerSearch: "Customer Search", the directory's search dialog: by
// name or by phone (with the local area code), listing the matches in the
// directory. The delivery step's View All Purchases drives it unseen.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

// The search type chosen in a search window; its label shows it.
enum class CustomerSearchType { None, Name, Phone };

class fraCustomerSearch : public Form {
 public:
  fraCustomerSearch();
  App& app() const { return *Form::app(); }

  CommandButton cmdName{this, "cmdName"};
  CommandButton cmdPhone{this, "cmdPhone"};
  Label Label1{this, "Label1"};
  Label lblSearch{this, "lblSearch"};  // shows the search type
  CustomerSearchType searchType = CustomerSearchType::None;
  TextBox txtSearch{this, "txtSearch"};
  Label Label2{this, "Label2"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdSearch{this, "cmdSearch"};

  void cmdName_Click();
  void cmdPhone_Click();
  void cmdSearch_Click();
  void txtSearch_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// The search-type buttons of both search windows: the window takes the type
// pressed, drawn light grey on its button, the other white, its label showing
// "Customer Name" or "Customer Phone"; the type it has already does nothing.
void ChooseSearchType(CommandButton& pressed, CommandButton& other, Label& label, CustomerSearchType& type,
                      CustomerSearchType chosen);

// The check before a search: false, with the message and the focus in the
// box, when the box or the type is empty.
bool SearchReady(Form& form, TextBox& search, CustomerSearchType type);

}  // namespace kelvaro
