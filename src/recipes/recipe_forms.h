// The windows of the recipe book, registered by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterRecipeForms(FormRegistry& registry);

}  // namespace kelvaro
