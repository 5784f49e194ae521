// fraReceipt: Delete Refund. It acts only while the button is on view, that
// is in a refund opened by the sales screen's refund start, past its upper
// password; the key D of a sale or a hidden button does nothing. No receipt
// prints: there is no refund left to print.
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "sales/refund_records.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"
#include "tickets/checkout/fraReceipt.h"

namespace kelvaro {

void fraReceipt::cmdDeleteRefund_Click() {
  App& a = *app();
  if (!refundMode()) return;
  const std::int64_t invoice = s_.invoice;
  if (a.dialogs().msgBox("Are you sure you want to delete this Refund?", MsgButtons::YesNo, "Deleting Refund") !=
      MsgAnswer::Yes)
    return;
  std::optional<TicketOwner> delivery;
  if (Trim(a.state<SaleInProgress>().saleType) == "Delivery")
    delivery = TicketOwner{s_.employeeId.value_or(0), s_.employeeName, manager()};
  // Deleted only while the refund is there and the ticket stands as this
  // terminal read it.
  const std::optional<TicketState> asRead = readAs();
  RefundDeletion outcome;
  if (!a.guard("cmdDeleteRefund_Click", [&] { outcome = DeleteRefund(MainDatabase(a), invoice, delivery, asRead); }))
    return;
  if (outcome.kind == RefundDeletion::Kind::Missing) {
    a.dialogs().msgBox("This Refund No Longer Exists. Nothing Has Been Deleted.");
    ClearSalesScreen(a);
    if (isLoaded()) unload();
    return;
  }
  if (outcome.kind == RefundDeletion::Kind::ClosedOut) {
    a.dialogs().msgBox("This Refund Was Counted In The Employee's Close-Out: Its Cash Has Left The Drawer, So It "
                       "Cannot Be Deleted. Nothing Has Been Deleted.",
                       MsgButtons::OK, "Deleting Refund");
    unload();
    return;
  }
  if (outcome.kind == RefundDeletion::Kind::Changed) {
    unload();
    TellTicketChangedElsewhere(a, invoice, outcome.now);
    return;
  }
  a.dialogs().msgBox("Refund Has Been Deleted.");
  ClearSalesScreen(a);
  if (isLoaded()) unload();
}

}  // namespace kelvaro
