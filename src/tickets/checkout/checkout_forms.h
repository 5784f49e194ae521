// Registers the check-out window and the bill-later choice by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterCheckoutForms(FormRegistry& registry);

}  // namespace kelvaro
