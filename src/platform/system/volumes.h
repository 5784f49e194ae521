// The machine's volumes a user copies to or from: the root, the home folder
// and the mounted media (mount points under /media, /run/media and /mnt).
#pragma once

#include <filesystem>
#include <vector>

namespace kelvaro {

// The volumes in the order a drive list shows them: "/", the home folder
// (when set), then the media mount points of `mountsFile` in name order.
std::vector<std::filesystem::path> listVolumes(const std::filesystem::path& mountsFile = "/proc/self/mounts",
                                               const std::filesystem::path& home = {});

// The volume that holds `path`: the longest of `volumes` that contains it,
// else the root of the path.
std::filesystem::path volumeOf(const std::filesystem::path& path, const std::vector<std::filesystem::path>& volumes);

}  // namespace kelvaro
