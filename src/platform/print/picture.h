// A picture loaded from a JPEG, PNG or BMP file, for PaintPicture.
#pragma once

#include <filesystem>
#include <memory>

namespace kelvaro {

class Picture {
 public:
  // Raises RuntimeError 53 "File not found" for a missing file and 481
  // "Invalid picture" for a file that is no readable JPEG, PNG or BMP.
  static Picture load(const std::filesystem::path& file);

  const std::filesystem::path& file() const;
  int widthPixels() const;
  int heightPixels() const;

 private:
  friend struct PictureAccess;
  struct Data;
  explicit Picture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

}  // namespace kelvaro
