// The day's regular labour read from tblclock: only the rows of the date and
// the open shifts (both indexed), never the whole clock history.
#include "staff/labour/regular_labour.h"

#include <string>

#include "platform/data/database.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/timeclock/clock_hours.h"

namespace kelvaro {

namespace {

// A labour cell's amount as the view writes it ("##.00"), in cents.
std::int64_t Cents(double amount) { return decimal::toCents(amount); }

// The leading number of a stored value; a stored number as it is.
double LeadingNumber(const Variant& v) { return v.isNumber() ? CDbl(v) : Val(v.toTextOrEmpty()); }

}  // namespace

double ClockTextToHours(std::string_view clock) { return Val(ConvertClockTextToHours(std::string(clock))); }

double OpenShiftHours(std::string_view clockIn, DateTime now) {
  const std::string inHalf = Right(clockIn, 2);
  if (inHalf != "AM" && inHalf != "PM") return 0;
  const std::string nowText = ClockTimeText(now);
  double in = ClockTextToHours(clockIn);
  double out = ClockTextToHours(nowText);
  if (in >= 12) in -= 12;
  if (out >= 12) out -= 12;
  return inHalf == Right(nowText, 2) ? out - in : (12 - in) + out;
}

std::int64_t RegularLabourCents(Database& db, std::string_view dateText, DateTime now, double payPeriodHours) {
  const Params params = {Variant(std::string(dateText))};
  // Closed shifts of the date: their stored regular hours at their rate, each
  // row in cents as the view shows it, added in the database.
  std::int64_t cents =
      CLng(db.scalar("SELECT ifnull(sum(cents(val(ifnull(Total, 0)) * val(ifnull(Rate, 0)))), 0) FROM tblclock WHERE \"Date\" = ?1 AND "
                     "ifnull(\"out\", '') <> ''",
                     params));
  // Open shifts of any date, counted up to now; the regular hours stop at the threshold.
  db.forEachRow("SELECT \"In\", Rate FROM tblclock WHERE ifnull(\"out\", '') = ''", {},
                [&](const std::vector<Variant>& row) {
                  const double hours = OpenShiftHours(row[0].toTextOrEmpty(), now);
                  cents += Cents((hours > payPeriodHours ? payPeriodHours : hours) * LeadingNumber(row[1]));
                });
  return cents;
}

}  // namespace kelvaro
