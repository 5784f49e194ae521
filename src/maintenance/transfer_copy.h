// What the two transfer windows share: where a copy lands in the chosen
// folder, the copy itself (a temporary file renamed when complete, so a full
// or failing disk never destroys the copy already there), the disk-full
// message, and the closing steps.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace kelvaro {

class Form;

class App;

inline constexpr const char* kOverwriteTitle = "Overwriting Warning";
inline constexpr const char* kTransferComplete = "Backup Transfer Complete !";

// `name` inside the folder the folder list shows (a volume root included).
std::filesystem::path TransferTarget(const std::filesystem::path& folder, std::string_view name);

// Runs a copy for `source` (a handler name). A full disk shows "Disk Full,
// Please Insert Another Disk Or Choose Another Destination"; any other
// failure the "Error Reporting" box. True when the copy completed.
bool RunTransferCopy(App& app, std::string_view source, const std::function<void()>& copy);

// The file copy and folder copy of the transfers, through the write step the
// maintenance state holds (tests put a full disk there).
void TransferFile(App& app, const std::filesystem::path& from, const std::filesystem::path& to);
void TransferFolder(App& app, const std::filesystem::path& from, const std::filesystem::path& to);

// The closing of either window: the windows its opening disabled enabled
// again, then the shared database opened and closed (a database that cannot
// be opened is left so).
void CloseTransferWindow(Form& window);

}  // namespace kelvaro
