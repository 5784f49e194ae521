// The tickets area: check-out and payment with the money rows, receipts and
// the cash drawer, customers, delivery dispatch and delayed orders, the
// employee close-out and the day record. It may call sales, staff and core.
// Its windows are registered by topic:
#pragma once

#include "tickets/checkout/checkout_forms.h"
#include "tickets/closeout/closeout_forms.h"
#include "tickets/customers/customer_forms.h"
#include "tickets/dispatch/dispatch_forms.h"
