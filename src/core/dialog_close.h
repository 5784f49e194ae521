// The close of nearly every dialog: every open window enabled again, from the
// last to the first, then the database opened (OpenMainDatabase, which also
// reloads the settings) and closed. Called from a dialog's Form_QueryUnload.
#pragma once

namespace kelvaro {

class App;

void CloseDialog(App& app);

}  // namespace kelvaro
