// The sales area: the sales screen and the sale in progress, log-in, sale
// types, the order pad and its options, the pizza pad, the modifier window,
// the ticket lines and every statement on the tickets, lines, refunds and
// voids. It may call staff and core; it reaches check-out and the reports
// only through the calls those areas register (checkout_calls.h,
// report_calls.h).
//
// Registers the windows of the sales screen topic by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterSalesForms(FormRegistry& registry);

}  // namespace kelvaro
