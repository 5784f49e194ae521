// The drive list and the folder list.
#include "platform/forms/file_lists.h"

#include <algorithm>
#include <system_error>

#include "platform/forms/form.h"
#include "platform/system/volumes.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

constexpr int kDeviceUnavailable = 68;
constexpr int kPathNotFound = 76;

// The sub-folders of `folder` in name order (letter case aside); raises 68
// when the folder cannot be read.
std::vector<fs::path> subFolders(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) throw RuntimeError(kDeviceUnavailable, "Device unavailable");
  std::vector<fs::path> out;
  // Only a failure to open the folder raises. An error part way through ends the walk, and the
  // sub-folders found so far are returned.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code kindError;
    // An entry whose kind cannot be determined counts as no folder and is skipped.
    if (it->is_directory(kindError)) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end(),
            [](const fs::path& a, const fs::path& b) { return LCase(a.filename().string()) < LCase(b.filename().string()); });
  return out;
}

}  // namespace

// ---- DriveListBox ----

DriveListBox::DriveListBox(Form* form, std::string name) : ComboBox(form, std::move(name)) {
  setStyle(2);
  setVolumes(listVolumes());
}

void DriveListBox::setVolumes(const std::vector<fs::path>& volumes) {
  // Read before the list is cleared, because the current drive is looked up again by its text
  // among the new items.
  const std::string current = drive();
  items_.clear();
  for (const fs::path& v : volumes) items_.push_back(Item{v.string()});
  listIndex_ = findItem(current);
  // The base version is called by name to pass by the override below, so refreshing the volumes
  // does not raise Change from there.
  ComboBox::indexChanged();
  itemsChanged();
}

void DriveListBox::setDrive(const std::string& volume) {
  if (isNull()) return;
  int i = findItem(volume);
  if (i < 0) {
    addItem(volume);
    i = newIndex();
  }
  setListIndex(i);
}

// The chosen volume is the Drive: Change, as a drive list reports it.
void DriveListBox::indexChanged() {
  ComboBox::indexChanged();
  // Losing the choice (index -1) raises no Change.
  if (listIndex_ >= 0) raiseChange();
}

const PropertyDef* DriveListBox::findOwnProperty(std::string_view property) const {
  using D = DriveListBox;
  static const std::vector<PropertyDef> table = {
      prop<D>("Drive", [](const D& c) { return Variant(c.drive()); },
              [](D& c, const Variant& v) { c.setDrive(v.toText()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return ComboBox::findOwnProperty(property);
}

// ---- DirListBox ----

DirListBox::DirListBox(Form* form, std::string name) : ListBox(form, std::move(name)) {}

void DirListBox::setStartFolder(const fs::path& folder) {
  start_ = folder;
  setPath(folder);
}

void DirListBox::setPath(const fs::path& folder) {
  if (isNull()) return;
  // With start folder /srv, "data" becomes /srv/data. Without a start folder a relative path is
  // left to the process's current directory.
  fs::path target = folder.is_relative() && !start_.empty() ? start_ / folder : folder;
  std::error_code ec;
  if (!fs::is_directory(target, ec)) throw RuntimeError(kPathNotFound, "Path not found");
  target = fs::weakly_canonical(target, ec);
  // This may raise 68. Everything up to the assignment of path_ works on locals, so a failure
  // leaves the list, the index and the path as they were.
  std::vector<fs::path> children = subFolders(target);
  std::vector<fs::path> entries;
  std::vector<Item> items;
  std::string indent;
  fs::path walked;
  // For /srv/data the entries are /, /srv and /srv/data, labelled "/", "srv" and "data" with 0, 2
  // and 4 spaces before them. Sub-folders follow with 6, and the current index is 2.
  for (const fs::path& part : target) {
    if (part.empty()) continue;
    walked /= part;
    entries.push_back(walked);
    items.push_back(Item{indent + (walked == walked.root_path() ? walked.string() : part.string())});
    indent += "  ";
  }
  // Taken before the sub-folders are appended, while the opened folder is still the last entry.
  const int current = static_cast<int>(entries.size()) - 1;
  for (const fs::path& child : children) {
    entries.push_back(child);
    items.push_back(Item{indent + child.filename().string()});
  }
  // Compared before path_ is overwritten. Opening the same folder again re-reads its sub-folders
  // but raises no Change.
  const bool changed = target != path_;
  path_ = target;
  // entries_ and items_ must match index for index, since entryPath turns a list index into a
  // folder; replace them together.
  entries_ = std::move(entries);
  items_ = std::move(items);
  listIndex_ = current;
  indexChanged();
  itemsChanged();
  notifyChanged("Path");
  if (changed) raiseChange();
}

fs::path DirListBox::entryPath(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < entries_.size() ? entries_[static_cast<std::size_t>(i)] : fs::path();
}

void DirListBox::doubleClicked() {
  // A copy of the path, as setPath replaces entries_. With nothing highlighted it is empty and no
  // folder is opened.
  const fs::path highlighted = entryPath(listIndex());
  try {
    if (!highlighted.empty() && highlighted != path_) setPath(highlighted);
  } catch (const RuntimeError&) {
    // A folder that went away or cannot be read is not opened.
  }
  raiseDblClick();
}

const PropertyDef* DirListBox::findOwnProperty(std::string_view property) const {
  using D = DirListBox;
  static const std::vector<PropertyDef> table = {
      prop<D>("Path", [](const D& c) { return Variant(c.path().string()); },
              [](D& c, const Variant& v) { c.setPath(v.toText()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return ListBox::findOwnProperty(property);
}

}  // namespace kelvaro
