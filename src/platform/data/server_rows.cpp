// ServerConnection's rows: a statement's result read by row and column, each
// value in the type the file's engine stores it in (whole numbers, reals,
// the server's exact numbers, truth values, texts).
#include <libpq-fe.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/data/server.h"
#include "platform/data/server_internal.h"
#include "platform/value/numbers.h"

namespace kelvaro::detail {

ServerRows::ServerRows(pg_result* result) : result_(result) {
  const int columns = result_ ? PQnfields(result_) : 0;
  kinds_.reserve(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    switch (PQftype(result_, c)) {
      case kBool: kinds_.push_back(Kind::Bool); break;
      case kInt8: case kInt2: case kInt4: case kOid: kinds_.push_back(Kind::Integer); break;
      case kNumeric: kinds_.push_back(Kind::Numeric); break;
      case kFloat4: case kFloat8: kinds_.push_back(Kind::Real); break;
      default: kinds_.push_back(Kind::Text);
    }
  }
}
ServerRows::~ServerRows() { PQclear(result_); }
ServerRows::ServerRows(ServerRows&& other) noexcept : result_(other.result_), kinds_(std::move(other.kinds_)) {
  other.result_ = nullptr;
}
ServerRows& ServerRows::operator=(ServerRows&& other) noexcept {
  std::swap(result_, other.result_);
  std::swap(kinds_, other.kinds_);
  return *this;
}

int ServerRows::rows() const { return result_ ? PQntuples(result_) : 0; }
int ServerRows::columns() const { return static_cast<int>(kinds_.size()); }
std::string_view ServerRows::columnName(int column) const { return PQfname(result_, column); }
bool ServerRows::isNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

std::string_view ServerRows::text(int row, int column) const {
  return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

bool ServerRows::isTextColumn(int column) const { return kinds_[static_cast<std::size_t>(column)] == Kind::Text; }

std::optional<std::int64_t> ServerRows::integer(int row, int column) const {
  const Database::RowView::Stored v = stored(row, column);
  if (v.type != Database::RowView::Stored::Type::Integer) return std::nullopt;
  return v.integer;
}

namespace {

// A number as the server writes it: a short plain decimal read directly,
// the other forms ("1e+20", "Infinity", "NaN") by from_chars (many times
// faster than strtod, and as exact), anything else by strtod.
double ServerDouble(const char* text, std::size_t length) {
  if (const std::optional<double> plain = PlainDecimal(std::string_view(text, length))) return *plain;
  double value = 0;
  const auto [end, error] = std::from_chars(text, text + length, value);
  if (error == std::errc() && end == text + length) return value;
  return std::strtod(text, nullptr);
}

long long ServerInteger(const char* text, std::size_t length) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text, text + length, value);
  if (error == std::errc() && end == text + length) return value;
  return std::strtoll(text, nullptr, 10);
}

}  // namespace

Database::RowView::Stored ServerRows::stored(int row, int column) const {
  using Type = Database::RowView::Stored::Type;
  const char* text = PQgetvalue(result_, row, column);
  const auto length = static_cast<std::size_t>(PQgetlength(result_, row, column));
  // Null comes as an empty text: only an empty one can be Null.
  if (length == 0 && PQgetisnull(result_, row, column)) return {};
  switch (kinds_[static_cast<std::size_t>(column)]) {
    case Kind::Bool: return {Type::Integer, text[0] == 't' ? 1 : 0, 0, {}};
    case Kind::Integer: return {Type::Integer, ServerInteger(text, length), 0, {}};
    case Kind::Numeric:
      // A whole numeric (a sum of whole numbers) reads as a whole number.
      if (!std::strpbrk(text, ".eEN")) return {Type::Integer, ServerInteger(text, length), 0, {}};
      return {Type::Real, 0, ServerDouble(text, length), {}};
    case Kind::Real: return {Type::Real, 0, ServerDouble(text, length), {}};
    case Kind::Text: break;
  }
  return {Type::Text, 0, 0, std::string_view(text, length)};
}

Variant ServerRows::value(int row, int column) const {
  using Type = Database::RowView::Stored::Type;
  const Database::RowView::Stored v = stored(row, column);
  switch (v.type) {
    case Type::Null: return Variant::null();
    case Type::Integer: return Variant(static_cast<long long>(v.integer));
    case Type::Real: return Variant(v.real);
    case Type::Text: break;
  }
  return Variant(std::string(v.text));
}

std::int64_t ServerRows::changed() const {
  const char* n = result_ ? PQcmdTuples(result_) : "";
  return *n ? std::strtoll(n, nullptr, 10) : 0;
}

}  // namespace kelvaro::detail
