// Registers the time card window fraSchedule.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterTimeCardForms(FormRegistry& registry);

}  // namespace kelvaro
