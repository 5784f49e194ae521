// Registers the shared input dialogs by name: the date picker, the number pad
// and the two keyboards.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterInputForms(FormRegistry& registry);

}  // namespace kelvaro
