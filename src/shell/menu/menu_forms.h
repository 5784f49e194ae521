// The windows of the main menu topic, registered by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterMenuForms(FormRegistry& registry);

}  // namespace kelvaro
