// fraVoid ("Void Pending Sale"): opened by the sales screen's delete button
// for the ticket it shows. VOID copies the ticket into the void table and
// deletes its row (one transaction), thanks, prints the void ticket for the
// kitchen and clears the sales screen; Cancel writes nothing. The window
// acts on the ticket shown when it opened, whatever the screen shows later,
// and only while it stands as the screen read it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/forms/forms.h"
#include "sales/ticket_records.h"

namespace kelvaro {

class fraVoid : public Form {
 public:
  fraVoid();

  Shape Shape1{this, "Shape1"};
  CommandButton cmdVoid{this, "cmdVoid"};
  CommandButton cmdCancel{this, "cmdCancel"};

  std::int64_t invoice() const { return invoice_; }

 protected:
  void Form_Load() override;
  void Form_KeyUp(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void cmdVoid_Click();
  std::int64_t invoice_ = 0;  // the ticket shown when the window opened
  std::optional<TicketState> readAs_;  // its state as the screen read it, for the void's check
};

}  // namespace kelvaro
