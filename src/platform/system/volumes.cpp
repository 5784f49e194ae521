// The volumes of the drive list, read from the kernel's mount table.
#include "platform/system/volumes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

// The mount table writes blanks, tabs, new lines and backslashes as octal
// escapes ("\040").
std::string unescapeMountPoint(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // An escape needs three octal digits after the backslash: "\040" gives 32, a blank. Anything
    // else is kept as it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string digits = field.substr(i + 1, 3);
      if (digits.size() == 3 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        out += static_cast<char>(std::stoi(digits, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

bool isMediaMount(const std::string& point) {
  for (const char* prefix : {"/media/", "/run/media/", "/mnt/"}) {
    // The prefixes end in a slash, so /mnt itself and /mnt2 don't count as media.
    if (point.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// True when `inner` is `outer` or lies under it.
bool contains(const fs::path& outer, const fs::path& inner) {
  auto o = outer.begin();
  auto i = inner.begin();
  for (; o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // the trailing separator of "/media/usb/"
    // Whole path parts are compared, not characters, so /media/usb does not contain /media/usb2.
    if (i == inner.end() || *o != *i) return false;
  }
  return true;
}

}  // namespace

std::vector<fs::path> listVolumes(const fs::path& mountsFile, const fs::path& home) {
  std::vector<fs::path> volumes{"/"};
  fs::path homeFolder = home;
  if (homeFolder.empty()) {
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') homeFolder = h;
  }
  // A home of "/" would list the root twice.
  if (!homeFolder.empty() && homeFolder != "/") volumes.push_back(homeFolder);
  std::vector<fs::path> media;
  // A table that can't be opened gives no lines; the list then holds just the root and the home
  // folder.
  std::ifstream in(mountsFile);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string device, point;
    if (!(fields >> device >> point)) continue;
    // Unescaping waits until the line is split; a decoded blank would otherwise cut the mount
    // point in two.
    point = unescapeMountPoint(point);
    if (isMediaMount(point)) media.emplace_back(point);
  }
  std::sort(media.begin(), media.end());
  // unique drops only neighbours, so the sort must come first.
  media.erase(std::unique(media.begin(), media.end()), media.end());
  volumes.insert(volumes.end(), media.begin(), media.end());
  return volumes;
}

fs::path volumeOf(const fs::path& path, const std::vector<fs::path>& volumes) {
  fs::path best = path.root_path();
  std::size_t bestLength = 0;
  for (const fs::path& v : volumes) {
    const std::size_t length = v.string().size();
    // The longest match wins: with "/" and "/media/usb" listed, /media/usb/a.csv belongs to the
    // second. On equal length the later one wins.
    if (contains(v, path) && length >= bestLength) {
      best = v;
      bestLength = length;
    }
  }
  return best;
}

}  // namespace kelvaro
