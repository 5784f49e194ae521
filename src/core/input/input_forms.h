// The core area: what every area shares and none owns — the connection to
// the database and the step scope, the schema, the settings, access control,
// the shared input dialogs (date picker, number pad, keyboards, type-ahead)
// and the shared routines (quantities and fractions, unit steps, text
// fitting, report titles and lines, window design tables). It calls the
// platform only; the areas above it hand it what it must call back.
//
// Registers the shared input dialogs by name: the date picker, the number pad
// and the two keyboards.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterInputForms(FormRegistry& registry);

}  // namespace kelvaro
