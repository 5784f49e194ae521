// The program's folder ("beside the program"): it holds the settings text
// files, the database, backups, pictures, exports and printouts. Names are
// looked up without regard to letter case, as on the original's file system,
// and Windows-style names ("\varda.mdb", "\backup\units.csv") become paths
// under the folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace kelvaro {

// Reads one environment variable; nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// $KELVARO_HOME, else $XDG_DATA_HOME/kelvaro, else $HOME/.local/share/kelvaro.
// Empty variables count as unset.
std::filesystem::path defaultProgramFolder(const EnvLookup& env);

// Matches each part of the path that exists under another letter case to
// that entry (an exact match wins; of several others the first in name
// order). Parts that don't exist keep the case they were given.
std::filesystem::path resolveIgnoringCase(const std::filesystem::path& path);

class ProgramFolder {
 public:
  // Uses the folder (a relative one made absolute), creating it and its
  // parents when missing.
  explicit ProgramFolder(std::filesystem::path root);
  // The folder the environment names (see defaultProgramFolder).
  static ProgramFolder fromEnvironment();

  const std::filesystem::path& root() const { return root_; }

  // A file name as the system writes it: "terminal.txt", "\varda.mdb",
  // "backup\units.csv" or "C:\temp.url" lie under the folder; an absolute
  // path ("/media/usb/varda.mdb") stays where it is. Either way each part is
  // matched without regard to letter case.
  std::filesystem::path resolve(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace kelvaro
