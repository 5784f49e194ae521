// Registers the windows of the sales screen topic by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterSalesForms(FormRegistry& registry);

}  // namespace kelvaro
