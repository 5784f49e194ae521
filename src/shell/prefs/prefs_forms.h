// The windows of the preferences topic, registered by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterPrefsForms(FormRegistry& registry);

}  // namespace kelvaro
