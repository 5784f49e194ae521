// The drive list and the folder list: a drop-down of the machine's volumes
// (Drive, Change when another is chosen) and a list of folders whose Path is
// the folder the user opened by a double click; a single click only
// highlights an entry. A folder that cannot be read raises 68 "Device
// unavailable", as a drive without a medium did.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/forms/list_controls.h"

namespace kelvaro {

class DriveListBox : public ComboBox {
 public:
  // Lists the machine's volumes (see listVolumes).
  DriveListBox(Form* form, std::string name);

  std::string drive() const { return text(); }
  // Chooses the volume (added to the list when it is not there); Change when
  // it differs from the current one.
  void setDrive(const std::string& volume);
  // The volumes shown; the current one is kept when it is still listed.
  void setVolumes(const std::vector<std::filesystem::path>& volumes);
  std::string_view defaultProperty() const override { return "Drive"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void indexChanged() override;
};

class DirListBox : public ListBox {
 public:
  DirListBox(Form* form, std::string name);

  const std::filesystem::path& path() const { return path_; }
  // Opens the folder: the list shows its parents (from the root) and its
  // sub-folders, the folder itself current. A relative path is taken from
  // the start folder. Change when the path differs. Raises 76 "Path not
  // found" for a missing folder, 68 "Device unavailable" for one that
  // cannot be read; the list keeps its folder then.
  void setPath(const std::filesystem::path& folder);
  // The folder relative paths start from; also opens it.
  void setStartFolder(const std::filesystem::path& folder);
  // The folder of entry i ("" out of range).
  std::filesystem::path entryPath(int i) const;
  std::string_view defaultProperty() const override { return "Path"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  // A double click opens the highlighted folder, then DblClick.
  void doubleClicked() override;

 private:
  std::filesystem::path start_;
  std::filesystem::path path_;
  std::vector<std::filesystem::path> entries_;
};

}  // namespace kelvaro
