// fraSaleType: the sale-type chooser. NEW SALE opens it ("Choose Sale Type")
// to create a restaurant ticket; check-out reuses it ("Edit SaleType") to
// change the sale type of its ticket. Which of the two is kept typed
// (`purpose`); its opener sets it, which draws the title. The button chosen
// is kept typed (`choice`) and shown light cyan; the kind of sale OK writes
// (`kind`) is shown by the hidden options. The customer and delayed-order windows drive it
// through its typed members.
#pragma once

#include <optional>
#include <string>

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "sales/ticket_window_calls.h"

namespace kelvaro {

class App;

inline constexpr Color kChoiceChosen{0xC0FFFF};  // a chosen button; white when not
// After the box's name, why a dine-in's guests or table is refused.
inline constexpr const char* kCountRefusal = " must be a whole number, such as 4.";

class fraSaleType : public Form {
 public:
  fraSaleType();
  App& app() const { return *Form::app(); }

  // What OK does: create a ticket, or change the check-out ticket's type.
  enum class Purpose { NewTicket, EditSaleType };
  Purpose purpose() const { return purpose_; }
  // Keeps the purpose and draws the title that names it.
  void setPurpose(Purpose purpose);
  // The ticket's date (lblDate) and, when changing the type, the customer a
  // customer window chose (lblCustomer): kept, and drawn on their labels.
  const std::string& date() const { return date_; }
  void showDate(const std::string& date);
  void showCustomer(const std::string& customer);
  // The choice button chosen last, none before any or after its follow-up
  // window was left without a pick (dropChoice).
  enum class Choice { None, Dine, Takeout, Delivery, Catering, Other };
  Choice choice() const { return choice_; }
  void dropChoice(Choice choice);  // that choice, when it stands, undone
  // The kind of sale OK writes, shown by the hidden options (Option1 to 4).
  enum class Kind { DineIn, PickUp, Delivery, DriveThru };
  Kind kind() const { return kind_; }

  Frame Frame1{this, "Frame1"};
  CommandButton cmdDine{this, "cmdDine"};
  Label Label2{this, "Label2"};
  TextBox txtGuests{this, "txtGuests"};
  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  CommandButton cmdTakeout{this, "cmdTakeout"};
  CommandButton cmdDelivery{this, "cmdDelivery"};
  CommandButton cmdCatering{this, "cmdCatering"};
  CommandButton cmdOther{this, "cmdOther"};
  Frame Frame2{this, "Frame2"};
  CommandButton cmdDate{this, "cmdDate"};
  Label lblDate{this, "lblDate"};
  Label Label4{this, "Label4"};
  ComboBox cboTime{this, "cboTime"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  OptionButton Option3{this, "Option3"};
  OptionButton Option4{this, "Option4"};
  Label lblCustomer{this, "lblCustomer"};

  void cmdDine_Click();
  void cmdTakeout_Click();
  void cmdDelivery_Click();
  void cmdCatering_Click();
  void cmdOther_Click();
  void cmdDate_Click();
  void txtGuests_Click();
  void Text1_Click();
  void Command1_Click();  // OK: sale_type_ok.cpp
  void Command2_Click();

  // The sale-type text of the chosen option, guests and table.
  std::string SaleTypeText() const;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyUp(int& keyCode, int shift) override;

 private:
  // A choice button: highlight, its follow-up window (by name, may be
  // empty) and its option (null for DELAYED).
  void choose(Choice choice, const TicketWindowCalls::Show* followUp, std::optional<Kind> kind);
  void showKind(Kind kind);  // kept, and its option selected
  void showChoice(Choice choice);  // kept, and drawn in the buttons' colours
  bool nothingChosen() const { return choice_ == Choice::None; }
  // A dine-in's guests and table: each blank or a whole number, else the
  // box is refused ("<box> must be a whole number, such as 4.", title
  // "Number"), takes the focus and OK goes no further.
  bool acceptCounts();
  Choice choice_ = Choice::None;
  Kind kind_ = Kind::DineIn;
  // OK's press, or a road out of the chooser (Cancel, the close box).
  enum class Road { Ok, Leaving };
  bool createTicket(Road road);
  // Cancel and the close box ask by the key of a ticket whose commit was
  // not known first: found stored, the chooser goes on with it (nextWindow_);
  // false while the server can't tell (its box shown): the chooser stays.
  bool settledToLeave();
  bool changeSaleType();
  Purpose purpose_ = Purpose::NewTicket;
  std::string date_;
  std::string customer_;
  bool nextWindow_ = false;  // OK opened the menu chooser or the quick-sale screen
  WriteKey lostTicket_;      // the new ticket whose commit was not known, asked by the next OK
};

}  // namespace kelvaro
