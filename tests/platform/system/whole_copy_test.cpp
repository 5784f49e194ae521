// The copies of the transfers, and the volumes of the drive list.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <unistd.h>

#include "fixtures/error_number.h"
#include "fixtures/temp_folder.h"
#include "platform/system/files.h"
#include "platform/system/volumes.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::errorNumberOf;
using testing::TempFolder;

// A write step that fails with `error` once `budget` bytes are written.
WriteBytes FailingAfter(std::size_t budget, int error) {
  return [budget, error](int fd, const char* data, std::size_t size) mutable {
    if (size > budget) {
      errno = error;
      return false;
    }
    budget -= size;
    return ::write(fd, data, size) == static_cast<ssize_t>(size);
  };
}

// A full disk (61) or another failure midway leaves the copy already at the target whole and
// no unfinished file beside it.
TEST(WholeCopy, FailingDiskKeepsTheOldTarget) {
  const std::pair<int, int> cases[] = {{ENOSPC, 61}, {EROFS, 75}, {EIO, 75}};
  for (const auto& [error, number] : cases) {
    TempFolder temp;
    temp.write("source.mdb", std::string(3 << 20, 'n'));
    temp.write("dest/copy.mdb", "old copy");
    EXPECT_EQ(errorNumberOf([&] { copyFileWhole(temp / "source.mdb", temp / "dest/copy.mdb", FailingAfter(1 << 20, error)); }),
              number)
        << error;
    EXPECT_EQ(readText(temp / "dest/copy.mdb"), "old copy");
    EXPECT_EQ(listFiles(temp / "dest"), std::vector<std::string>{"copy.mdb"});
  }
}

// A folder is copied with its sub-folders, replacing files of the same name and keeping others.
TEST(WholeCopy, FolderCopyReplacesFileByFile) {
  TempFolder temp;
  temp.write("Backup/units.csv", "Cup");
  temp.write("Backup/pictures/cake.jpg", "jpeg");
  temp.write("usb/Backup/units.csv", "Old");
  temp.write("usb/Backup/mine.txt", "kept");
  copyFolderWhole(temp / "Backup", temp / "usb/Backup");
  EXPECT_EQ(readText(temp / "usb/Backup/units.csv"), "Cup");
  EXPECT_EQ(readText(temp / "usb/Backup/pictures/cake.jpg"), "jpeg");
  EXPECT_EQ(readText(temp / "usb/Backup/mine.txt"), "kept");
  EXPECT_EQ(errorNumberOf([&] { copyFolderWhole(temp / "nothing", temp / "usb/x"); }), 76);
}

// Root and home first, then the media mount points in name order (escaped blanks read back);
// a path belongs to the longest volume holding it.
TEST(Volumes, ListedFromTheMountTable) {
  TempFolder temp;
  temp.write("mounts",
             "/dev/sda1 / ext4 rw 0 0\n"
             "proc /proc proc rw 0 0\n"
             "/dev/sdc1 /media/pat/USB\\040STICK vfat rw 0 0\n"
             "/dev/sdb1 /media/pat/BACKUP vfat rw 0 0\n"
             "/dev/sdd1 /mnt/share cifs rw 0 0\n");
  const std::vector<fs::path> volumes = listVolumes(temp / "mounts", "/home/pat");
  EXPECT_EQ(volumes, (std::vector<fs::path>{"/", "/home/pat", "/media/pat/BACKUP", "/media/pat/USB STICK",
                                            "/mnt/share"}));
  EXPECT_EQ(volumeOf("/home/pat/.local/share/kelvaro", volumes), "/home/pat");
  EXPECT_EQ(volumeOf("/media/pat/USB STICK/saves", volumes), "/media/pat/USB STICK");
  EXPECT_EQ(volumeOf("/home/patricia", volumes), "/");
}

}  // namespace
}  // namespace kelvaro
