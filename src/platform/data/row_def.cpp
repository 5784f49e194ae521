// The one rule of a stored value's sameness, for the rows windows write back.
#include "platform/data/row_def.h"

namespace kelvaro {

bool SameStoredValue(const Variant& a, const Variant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (a.isNumber() && b.isNumber()) return a.toDouble() == b.toDouble();
  return a.toTextOrEmpty() == b.toTextOrEmpty();
}

}  // namespace kelvaro
