// The emergency copy "EMBackup.mdb" of the main database: made when the
// start window closes after a start that failed on a missing file, and
// offered for restore at the next start.
#pragma once

#include "core/database/shop_files.h"

namespace kelvaro {

class App;

// When "EMBackup.mdb" lies in the program's folder, asks whether to restore
// it. On Yes, and while no connection (of any terminal) has "varda.mdb"
// open, copies it into "varda.mdb" through the database's backup and deletes
// it; otherwise says why and leaves both files, so the question comes again
// at the next start. On No both stay. Closes dbMain first. True when the
// database was restored.
bool OfferEmergencyRestore(App& app);

// Copies "varda.mdb" of the program's folder to "EMBackup.mdb" through the
// database's backup, replacing an older copy. Quietly does nothing when the
// database cannot be read (for instance when there is no such file).
void SaveEmergencyBackup(App& app);

}  // namespace kelvaro
