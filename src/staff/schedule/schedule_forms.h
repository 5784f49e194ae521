// Registers the work-schedule windows and the schedule editor by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterScheduleForms(FormRegistry& registry);

}  // namespace kelvaro
