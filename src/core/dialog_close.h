// The close of nearly every dialog: the windows its opening disabled enabled
// again, from the last to the first, then the settings reloaded
// (ReloadSettings); the step ends the operation. Called from a dialog's Form_QueryUnload.
#pragma once

namespace kelvaro {

class Form;

void CloseDialog(Form& dialog);

}  // namespace kelvaro
