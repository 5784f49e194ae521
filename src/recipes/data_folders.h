// The folders the recipe book keeps beside the program: recipe pictures,
// plate pictures and the text backups.
#pragma once

namespace kelvaro {

class App;

// Creates "pictures", "platepictures" and "Backup" in the program's folder
// when missing (names matched without regard to case); a folder that
// cannot be made (a file in the way, no right to write) is passed over.
void EnsureDataFolders(App& app);

}  // namespace kelvaro
