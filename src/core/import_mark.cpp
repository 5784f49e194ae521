// The mark of an unfinished import.
#include "core/import_mark.h"

#include <charconv>

#include "core/database/program_files.h"
#include "core/database/shop_files.h"
#include "core/text_files.h"
#include "platform/app/app.h"

namespace kelvaro {

ImportMark::ImportMark(App& app, const std::filesystem::path& file) : mark_(app.folder().resolve(kImportMarkFile)) {
  RequireOwnFileTarget(app, mark_);
  const std::filesystem::path named = std::filesystem::absolute(file);
  file_ = named.string() + "\r\n" + std::to_string(std::filesystem::file_size(named)) + "\r\n" +
          std::to_string(std::filesystem::last_write_time(named).time_since_epoch().count()) + "\r\n";
}

std::int64_t ImportMark::stored(const std::function<bool(const std::string&)>& taken) const {
  if (!std::filesystem::exists(mark_)) return 0;
  const std::string text = ReadFileBytes(mark_);
  if (!text.starts_with(file_)) return 0;
  const auto lines = SplitTextLines(std::string_view(text).substr(file_.size()), LineEnds::CrLfFirst);
  const auto number = [&](std::size_t at) {
    std::int64_t n = 0;
    if (at < lines.size()) std::from_chars(lines[at].data(), lines[at].data() + lines[at].size(), n);
    return n;
  };
  if (lines.size() == 4 && taken(std::string(lines[2])) && taken(std::string(lines[3]))) return number(1);
  return number(0);
}

void ImportMark::committing(std::int64_t stored, std::int64_t ending, const std::string& first,
                            const std::string& last) const {
  write(std::to_string(stored) + "\r\n" + std::to_string(ending) + "\r\n" + first + "\r\n" + last + "\r\n");
}

void ImportMark::committed(std::int64_t stored) const { write(std::to_string(stored) + "\r\n"); }

void ImportMark::ended() const {
  if (std::filesystem::exists(mark_) && ReadFileBytes(mark_).starts_with(file_)) std::filesystem::remove(mark_);
}

void ImportMark::write(const std::string& progress) const { WriteFileWhole(mark_, file_ + progress); }

}  // namespace kelvaro
