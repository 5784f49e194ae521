// The clock rows: every statement on tblclock.
#include "staff/timeclock/clock_records.h"

#include <algorithm>

#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "staff/timeclock/timeclock_records.h"

namespace kelvaro {

namespace {

// "?, ?, ?" for the texts, each appended to the parameters.
std::string Marks(const std::vector<std::string>& texts, Params& params) {
  // Marks and values grow in step, so the caller must already have appended the values of marks
  // standing earlier in the statement. Seven dates give seven marks and seven parameters, in the
  // same order.
  std::string marks;
  for (const std::string& text : texts) {
    marks += marks.empty() ? "?" : ", ?";
    params.emplace_back(text);
  }
  return marks;
}

}  // namespace

namespace {

// The member is a template argument, so the two lambdas capture nothing. A stored Null is read as
// an empty text, so a column whose Null carries meaning needs shiftStored instead.
template <std::string ShiftFields::*member>
RowColumn<ShiftFields> shiftText(const char* name) {
  return {name, [](const ShiftFields& s) { return Variant(s.*member); },
          [](ShiftFields& s, const Variant& v) { s.*member = v.toTextOrEmpty(); }};
}
// A mark whose absence is stored as Null, not as an empty text.
template <std::string ShiftFields::*member>
RowColumn<ShiftFields> shiftMark(const char* name) {
  return {name, [](const ShiftFields& s) { return (s.*member).empty() ? Variant() : Variant(s.*member); },
          [](ShiftFields& s, const Variant& v) { s.*member = v.toTextOrEmpty(); }};
}
// The value passes through unconverted. For out this matters: an empty text is an open shift,
// while the punch does not take a Null for one.
template <Variant ShiftFields::*member>
RowColumn<ShiftFields> shiftStored(const char* name) {
  return {name, [](const ShiftFields& s) { return s.*member; }, [](ShiftFields& s, const Variant& v) { s.*member = v; }};
}
template <std::int64_t ShiftFields::*member>
RowColumn<ShiftFields> shiftKey(const char* name) {
  return {name, [](const ShiftFields& s) { return Variant(s.*member); },
          [](ShiftFields& s, const Variant& v) { s.*member = v.isNull() ? 0 : v.toInt64(); }};
}
// The order of the columns is relied on: ReadPunchFacts cuts a joined row by their number and
// tests the first, the id, for Null. PayType and Name are not among them, so an edit saved through
// this definition leaves both as stored.
const RowDef<ShiftFields>& shiftRow() {
  static const RowDef<ShiftFields> def(
      "tblclock", {shiftKey<&ShiftFields::id>("id"), shiftKey<&ShiftFields::empId>("EmpID"),
                   shiftText<&ShiftFields::date>("Date"), shiftText<&ShiftFields::day>("Day"),
                   shiftText<&ShiftFields::in>("\"In\""), shiftStored<&ShiftFields::out>("out"),
                   shiftStored<&ShiftFields::rate>("Rate"), shiftStored<&ShiftFields::total>("Total"),
                   shiftStored<&ShiftFields::totalOT>("TotalOT"), shiftText<&ShiftFields::paid>("paid"),
                   shiftText<&ShiftFields::jobCode>("JobCode"), shiftText<&ShiftFields::type>("Type"),
                   shiftMark<&ShiftFields::correction>("Correction")});
  return def;
}

// The shifts `where` picks, each through the row definition.
void ForEachShiftWhere(Database& db, const std::string& where, const Params& params, const ShiftFn& shift) {
  db.forEachRow(shiftRow().selectSql(where), params,
                [&](const std::vector<Variant>& row) { shift(shiftRow().fromStored(row)); });
}

// Both fields go through ifnull and val because TotalOT is written as number text and AddClockIn
// names none at all. A Total of 8 with a TotalOT of "1.5" adds 9.5. Over no rows the sum is Null,
// which each user of it has to handle.
constexpr const char* kHoursSum = "sum(val(ifnull(Total, 0)) + val(ifnull(TotalOT, 0)))";

// The number of a row definition's columns.
template <class T>
std::size_t ColumnsOf(const RowDef<T>& def) {
  // Counted from a default-built row, so adding a column to a definition moves the cuts in
  // ReadPunchFacts along with it.
  return def.values(T{}).size();
}

// The punch's figures beside its rows, each named: the unpaid hours, then a
// sum a week, the last record left out (`lastId`: an expression, or none for
// a mark of `lastIdValue`). Plain marks, each meeting its field.
std::string PunchFiguresSql(const PunchAsked& a, const char* lastId, std::int64_t lastIdValue, Params& params) {
  // Values are appended in the order their marks appear: the employee for the unpaid sum, then for
  // each week the employee, the excluded id if it is a mark, and the dates. With two weeks and an
  // expression for the id that makes 1 + 2 x 8 = 17 values, and 19 with the id as a mark.
  const Variant empId(a.empId);
  std::string sql = std::string("(SELECT ") + kHoursSum +
                    " FROM tblclock WHERE EmpID = ? AND trim(paid) = 'Pending' COLLATE BINARY) AS unpaid";
  params.push_back(empId);
  for (std::size_t w = 0; w < a.weeks.size(); ++w) {
    params.push_back(empId);
    if (!lastId) params.emplace_back(lastIdValue);
    const std::string marks = Marks(a.weeks[w], params);
    // A week without other shifts counts as 0, since the overtime split needs a number. The unpaid
    // sum above has no such default: its Null tells "no pending record" apart from 0 hours. The
    // weekN names are the ones CheckPunchFactsStand compares by.
    sql += std::string(", coalesce((SELECT ") + kHoursSum + " FROM tblclock WHERE EmpID = ? AND id <> " +
           (lastId ? lastId : "?") +
           " AND trim(\"Date\") IN (" + marks + ")), 0) AS week" + std::to_string(w);
  }
  return sql;
}

// The punch's facts in one row: the employee's columns, the last record's,
// the figures, then whether the day is a paid holiday and whether the
// employee is on duty.
std::string PunchFactsSql(const PunchAsked& a, Params& params) {
  const Variant empId(a.empId);
  // ReadPunchFacts takes this row apart by position, so a column added or moved here must be
  // matched there. The last record is joined as c, which lets the week sums exclude it by its id
  // without a separate read.
  std::string sql = "SELECT " + EmployeeRowDef().columnList(0, "e.") + ", " + shiftRow().columnList(0, "c.") + ", " +
                    PunchFiguresSql(a, "ifnull(c.id, 0)", 0, params) +
                    ", (SELECT count(*) FROM tblholiday WHERE (month || '/' || day) = ?) AS holiday"
                    ", (SELECT count(*) FROM tblservers WHERE EmpID = ?) AS duty";
  // These four follow the values PunchFiguresSql appended, in the order of the text: the holiday's
  // month and day, then the employee for the duty count, for the last record and for the employee
  // row itself.
  params.push_back(Variant(a.monthSlashDay));
  params.push_back(empId);
  params.push_back(empId);
  params.push_back(empId);
  // The last record is the one with the highest id, whatever its date. The left join on an
  // always-true condition keeps the employee's row when there is no clock record yet. Without it a
  // first clock-in would look like an unknown ID.
  return sql + " FROM tblemployee e LEFT JOIN (" + shiftRow().selectSql("EmpID = ?") +
         " ORDER BY id DESC LIMIT 1) c ON 1 = 1 WHERE e.EmpID = ? LIMIT 1";
}

}  // namespace

// An unknown employee gives no row, so the facts stay at their defaults and WorkOut answers
// NotFound from the empty employee.
PunchFacts ReadPunchFacts(Database& db, const PunchAsked& asked) {
  Params params;
  const std::string sql = PunchFactsSql(asked, params);
  PunchFacts f;
  db.forEachRow(sql, params, [&](const std::vector<Variant>& v) {
    const auto employeeEnd = v.begin() + static_cast<std::ptrdiff_t>(ColumnsOf(EmployeeRowDef()));
    const auto lastEnd = employeeEnd + static_cast<std::ptrdiff_t>(ColumnsOf(shiftRow()));
    f.employee = EmployeeRowDef().fromStored({v.begin(), employeeEnd});
    // The shift's first column is its id, Null only when the join found no record. It is tested
    // before the conversion, because shiftKey would turn that Null into id 0 and make an absent
    // shift look real.
    if (!employeeEnd->isNull()) f.last = shiftRow().fromStored({employeeEnd, lastEnd});
    // The figures: the unpaid hours, a sum a week, the holiday, the duty.
    if (!lastEnd->isNull()) f.unpaid = NumberOf(*lastEnd);
    // The last two values are the holiday and the duty, so the weeks lie between the unpaid sum
    // and them. Their order is that of asked.weeks, and ClockOutNow finds its week's hours by the
    // same index.
    for (auto week = lastEnd + 1; week < v.end() - 2; ++week) f.weekHours.push_back(NumberOf(*week));
    f.holiday = v[v.size() - 2].toInt64() > 0;
    f.onDuty = v.back().toInt64() > 0;
  });
  return f;
}

// Built by the same function as the read, so ReadPunchFacts asks the identical statement later.
// When ReadFacts has to add another week, that second read is a different statement and gains
// nothing from this one.
void PrefetchPunchFacts(Database& db, const PunchAsked& asked) {
  Params params;
  const std::string sql = PunchFactsSql(asked, params);
  Prefetch(db, sql, params);
}

// Must run before the punch's own write is queued, since a new or closed record changes the very
// facts compared here. Each fact that WorkOut used has its check; a fact added to PunchFacts needs
// one too.
void CheckPunchFactsStand(Database& db, const PunchAsked& asked, const PunchFacts& facts) {
  CheckEmployeeStands(db, asked.empId, facts.employee);
  // The last record is the one read, as read, and none came after it.
  std::vector<ShiftAsRead> last;
  std::string where = "EmpID = ?";
  Params whereParams{Variant(asked.empId)};
  // With a last record of id 40 the condition takes in 40 and anything later, so a newer record
  // shows up as a difference. With none read, it takes in every record of the employee, and the
  // list to match is empty. Older records are covered only through the sums below.
  if (facts.last) {
    last.push_back(*facts.last);
    where += " AND id >= ?";
    whereParams.emplace_back(facts.last->asRead().id);
  }
  Params lastParams;
  CheckStands(db, shiftRow().rowsStandSql(where, whereParams, last, lastParams), lastParams);
  // The figures as read, the last record left out of the weeks by its id.
  Params params;
  // There is no joined last record to refer to here, so its id goes in as a value, or 0 when none
  // was read.
  const std::string figures = PunchFiguresSql(asked, nullptr, facts.last ? facts.last->asRead().id : 0, params);
  std::vector<std::string> names{"unpaid"};
  // No pending record is compared as Null, not as 0, to match the sum that ReadPunchFacts left
  // unset.
  std::vector<Variant> values{facts.unpaid ? Variant(*facts.unpaid) : Variant::null()};
  for (std::size_t w = 0; w < facts.weekHours.size(); ++w) {
    names.push_back("week" + std::to_string(w));
    values.emplace_back(facts.weekHours[w]);
  }
  // The pointers refer to the strings in names, so names must be complete before this loop; a
  // later push_back could move them.
  std::vector<const char*> columns;
  for (const std::string& name : names) columns.push_back(name.c_str());
  CheckStands(db, "SELECT 1 FROM (SELECT " + figures + ") f WHERE " + ValuesStandSql(columns, values, params, "f."),
              params);
  CheckPaidHolidayStands(db, asked.monthSlashDay, facts.holiday);
  // The statement gives a row just when the duty is still as read: EXISTS for an employee read as
  // on duty, NOT EXISTS otherwise.
  CheckStands(db,
              std::string("SELECT 1 WHERE ") + (facts.onDuty ? "" : "NOT ") +
                  "EXISTS (SELECT 1 FROM tblservers WHERE EmpID = CAST(? AS BIGINT))",
              {Variant(asked.empId)});
}

// An open shift is stored with out as an empty text, not Null, because IsOpen and the open-shift
// count compare with that. The paid mark must be exactly 'Pending' for the pending listing to find
// it.
void AddClockIn(Database& db, const ClockIn& r) {
  QueueInsert(db,
              "insert into tblclock (Date, Day, PayType, Name, EmpID, \"In\", out, Total, paid, JobCode, Rate, Type) "
              "values (?, ?, ?, ?, ?, ?, '', 0, 'Pending', ?, ?, ?)",
              {r.date, r.day, r.payType, r.name, r.empId, r.in, r.jobCode, r.rate, r.type});
}

void CloseClockRecord(Database& db, std::int64_t id, const std::string& out, double total, double totalOT,
                      bool needsCorrection) {
  const RowWriteReason reason(
      "checks as read in its transaction: the punch's facts, its open shift among them (CheckPunchFactsStand).");
  // Regular hours go in as a number and overtime as number text, as the other writers of tblclock
  // do. The mark is Null when no correction is needed, matching shiftMark. The paid mark is
  // untouched, so the closed shift stays pending.
  QueueWrite(db, "update tblclock set out = ?, Total = ?, TotalOT = ?, Correction = ? where id = ?",
             {out, total, NumberToText(totalOT), needsCorrection ? Variant(kCorrectionNeeded) : Variant::null(), id});
}

std::vector<std::string> ShiftsNeedingCorrection(Database& db, const std::vector<std::int64_t>& ids) {
  std::vector<std::string> dates;
  // A listing's ids, a few at a time, within both engines' limits.
  constexpr std::size_t kAtOnce = 200;
  // 450 ids are asked as 200, 200 and 50. Dates come in id order within one batch, while the
  // batches follow the order of ids, so only a sorted list gives dates in id order throughout. An
  // empty list asks nothing.
  for (std::size_t from = 0; from < ids.size(); from += kAtOnce) {
    Params params{Variant(kCorrectionNeeded)};
    std::string marks;
    for (std::size_t i = from; i < std::min(ids.size(), from + kAtOnce); ++i) {
      marks += marks.empty() ? "?" : ", ?";
      params.emplace_back(ids[i]);
    }
    db.forEachRow("select Date from tblclock where Correction = ? and id in (" + marks + ") order by id",
                  params, [&](const std::vector<Variant>& row) { dates.push_back(row[0].toTextOrEmpty()); });
  }
  return dates;
}

// The answer at index i belongs to the question at index i. One statement holds a column per
// question, so up to 200 questions cost one exchange; with seven dates each, that is 9 values a
// question and 1800 at most.
std::vector<double> HoursOnDatesEach(Database& db, const std::vector<HoursAsked>& asked) {
  // A statement's values stay well within both engines' limits.
  constexpr std::size_t kAskedAtOnce = 200;
  std::vector<double> sums;
  for (std::size_t from = 0; from < asked.size(); from += kAskedAtOnce) {
    const std::size_t to = std::min(asked.size(), from + kAskedAtOnce);
    Params params;
    std::string sql = "select ";
    for (std::size_t i = from; i < to; ++i) {
      params.emplace_back(asked[i].empId);
      params.emplace_back(asked[i].except);
      const std::string marks = Marks(asked[i].dates, params);
      sql += std::string(i > from ? ", " : "") +
             "(select sum(val(ifnull(Total, 0)) + val(ifnull(TotalOT, 0))) from tblclock where EmpID = ? and id <> ? "
             "and trim(Date) in (" + marks + "))";
    }
    db.forEachRow(sql, params, [&](const std::vector<Variant>& row) {
      for (const Variant& sum : row) sums.push_back(NumberOf(sum));
    });
    // Keeps the sums aligned with the questions: if a batch gave fewer values than asked, the rest
    // become 0 and the next batch still starts at its own index.
    sums.resize(to, 0);
  }
  return sums;
}

namespace {

// Shared by HasOpenShift and its prefetch so that both ask the same text. A Null out is not
// counted here, as it is not an open shift to the punch either.
constexpr const char* kOpenShiftCount = "SELECT count(*) FROM tblclock WHERE EmpID = ? AND \"out\" = ''";

}  // namespace

bool HasOpenShift(Database& db, std::int64_t empId) { return db.scalar(kOpenShiftCount, {empId}).toInt64() > 0; }

void PrefetchOpenShift(Database& db, std::int64_t empId) { Prefetch(db, kOpenShiftCount, {empId}); }

bool AnyOpenShift(Database& db) { return !db.scalar("SELECT 1 FROM tblclock WHERE out = '' LIMIT 1").isNull(); }

bool HasClockRecords(Database& db, std::int64_t empId) {
  // The inner limit stops at the first record, so the count is 0 or 1 and a long history is not
  // walked through.
  return db.scalar("select count(*) from (select 1 from tblclock where EmpID = ? limit 1)", {empId}).toInt64() > 0;
}

// The date is compared as text, untrimmed, so it must be written just as the clock records store
// it.
void ForEachClosedShiftOfDay(Database& db, const std::string& date, const ClockRowFn& row) {
  db.forEachRow(
      "SELECT Name, \"In\", \"out\", Rate, Total, TotalOT FROM tblclock WHERE \"Date\" = ?1 AND "
      "ifnull(\"out\", '') <> ''",
      {Variant(date)}, row);
}

namespace {

// Each pair once, with its shifts counted: a day's many shifts at a few
// rates and lengths come as a few rows (grouped, the rows need no order).
constexpr const char* kClosedShiftRateAndTotal =
    "SELECT Rate, Total, TotalOT, count(*) FROM tblclock WHERE \"Date\" = ?1 AND ifnull(\"out\", '') <> '' "
    "GROUP BY Rate, Total, TotalOT";
// Here a Null out is listed as open along with an empty one, unlike in kOpenShiftCount, so the two
// can differ on the same rows.
constexpr const char* kOpenShiftRows =
    "SELECT Name, \"In\", Rate, \"Date\", EmpID, id FROM tblclock WHERE ifnull(\"out\", '') = ''";

}  // namespace

// Each row stands for as many shifts as its fourth column says. Three shifts at one rate with 8
// hours each arrive once with a count of 3, so a total must multiply by it.
void ForEachClosedShiftRateAndTotal(Database& db, const std::string& date,
                                    const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView(kClosedShiftRateAndTotal, {Variant(date)}, row);
}

void ForEachOpenShiftRow(Database& db, const ClockRowFn& row) { db.forEachRow(kOpenShiftRows, {}, row); }

void PrefetchDayShifts(Database& db, const std::string& date) {
  Prefetch(db, kClosedShiftRateAndTotal, {Variant(date)});
  Prefetch(db, kOpenShiftRows);
}

// The dates are matched untrimmed, while the week reads below trim the stored date. No order is
// asked for, so a caller must not depend on one.
void ForEachClosedShiftDated(Database& db, std::int64_t empId, const std::vector<std::string>& dates,
                             const ShiftFn& shift) {
  Params params{empId};
  const std::string marks = Marks(dates, params);
  ForEachShiftWhere(db, "EmpID = ? and ifnull(out, '') <> '' and Date in (" + marks + ")", params, shift);
}

void ForEachClosedShift(Database& db, std::int64_t empId, const ShiftFn& shift) {
  ForEachShiftWhere(db, "EmpID = ? and ifnull(out, '') <> ''", {empId}, shift);
}

void ForEachShiftPaidBy(Database& db, const std::string& check, const ShiftFn& shift) {
  ForEachShiftWhere(db, "paid = ? and ifnull(out, '') <> ''", {check}, shift);
}

// The mark is compared exactly, letter case included. A row whose out is Null meets neither
// condition and appears in neither listing.
void ForEachPendingShift(Database& db, std::int64_t empId, bool openShifts, const ShiftFn& shift) {
  ForEachShiftWhere(db, std::string("EmpID = ? and paid = 'Pending' collate binary and out ") +
                            (openShifts ? "= ''" : "<> ''"),
                    {empId}, shift);
}

// Anything but an empty mark or "Pending" counts as paid, blanks around it ignored: "1042" is
// paid, " Pending " is not. The case matters, so "pending" would count as a paid mark.
bool IsPaidMark(std::string_view paid) {
  const std::string mark = Trim(paid);
  return !mark.empty() && mark != "Pending";
}

namespace {

// "CAST(? AS BIGINT), ..." for the ids, each appended to the parameters.
std::string IdMarks(const std::vector<std::int64_t>& ids, Params& params) {
  std::string marks;
  for (const std::int64_t id : ids) {
    marks += marks.empty() ? "CAST(? AS BIGINT)" : ", CAST(? AS BIGINT)";
    params.emplace_back(id);
  }
  return marks;
}

// The read of a week and its later check both take their condition from here, so they cover the
// same set of rows. Changing it for one alone would make the check compare different shifts from
// those read.
std::string WeekShiftsWhere(std::int64_t empId, const std::vector<std::string>& dates, Params& params) {
  params.emplace_back(empId);
  return "EmpID = ? and ifnull(out, '') <> '' and trim(Date) in (" + Marks(dates, params) + ")";
}

}  // namespace

namespace {

const std::string& ShiftOfIdSql() {
  static const std::string sql = shiftRow().selectSql("id = ?");
  return sql;
}

std::string WeekShiftsSql(std::int64_t empId, const std::vector<std::string>& dates, Params& params) {
  return shiftRow().selectSql(WeekShiftsWhere(empId, dates, params));
}

}  // namespace

std::optional<ShiftAsRead> ReadShift(Database& db, std::int64_t id) {
  std::optional<ShiftAsRead> shift;
  db.forEachRow(ShiftOfIdSql(), {Variant(id)},
                [&](const std::vector<Variant>& row) { shift = shiftRow().fromStored(row); });
  return shift;
}

void PrefetchShift(Database& db, std::int64_t id) { Prefetch(db, ShiftOfIdSql(), {Variant(id)}); }

bool SameShift(const ShiftAsRead& a, const ShiftAsRead& b) { return RowDef<ShiftFields>::readAlike(a, b); }

// The ids come from the rows as read, so edits made to the copies since do not matter. An empty
// list returns early, having nothing to compare.
void CheckShiftsStand(Database& db, const std::vector<ShiftAsRead>& shifts) {
  std::vector<std::int64_t> ids;
  for (const ShiftAsRead& shift : shifts) ids.push_back(shift.asRead().id);
  if (ids.empty()) return;
  Params whereParams, params;
  const std::string where = "id IN (" + IdMarks(ids, whereParams) + ")";
  const std::string sql = shiftRow().rowsStandSql(where, whereParams, shifts, params);
  CheckStands(db, sql, params);
}

// The result is in id order, not in the order asked: a repeated id comes once and a deleted one is
// absent, so ids 9, 4, 9 give shifts 4 and 9. Match by id, not by index.
std::vector<ShiftAsRead> ReadShifts(Database& db, const std::vector<std::int64_t>& ids) {
  std::vector<ShiftAsRead> shifts;
  if (ids.empty()) return shifts;
  Params params;
  const std::string where = IdMarks(ids, params);
  db.forEachRow(shiftRow().selectSql("id in (" + where + ")") + " order by id", params,
                [&](const std::vector<Variant>& row) { shifts.push_back(shiftRow().fromStored(row)); });
  return shifts;
}

std::vector<ShiftAsRead> ReadWeekShifts(Database& db, std::int64_t empId, const std::vector<std::string>& dates) {
  Params params;
  const std::string sql = WeekShiftsSql(empId, dates, params);
  std::vector<ShiftAsRead> shifts;
  db.forEachRow(sql, params, [&](const std::vector<Variant>& row) { shifts.push_back(shiftRow().fromStored(row)); });
  return shifts;
}

void PrefetchWeekShifts(Database& db, std::int64_t empId, const std::vector<std::string>& dates) {
  Params params;
  const std::string sql = WeekShiftsSql(empId, dates, params);
  Prefetch(db, sql, params);
}

// The condition names the week, not the ids read, so a shift added to these dates since then is
// seen as well. CheckShiftsStand, which looks only at given ids, would miss it.
void CheckWeekShiftsStand(Database& db, std::int64_t empId, const std::vector<std::string>& dates,
                          const std::vector<ShiftAsRead>& shifts) {
  Params whereParams, params;
  const std::string where = WeekShiftsWhere(empId, dates, whereParams);
  CheckStands(db, shiftRow().rowsStandSql(where, whereParams, shifts, params), params);
}

void SetShiftHours(Database& db, std::int64_t id, double regular, double overtime) {
  const RowWriteReason reason(
      "checks as read in its transaction: the week's shifts its split is of "
      "(CheckWeekShiftsStand).");
  // The update goes by id alone and would overwrite a newer split, which is why the week's check
  // has to come first in the same transaction.
  QueueWrite(db, "update tblclock set Total = ?, TotalOT = ? where id = ?", {regular, NumberToText(overtime), id});
}

QueuedInsert AddShiftRow(Database& db, std::int64_t empId, const std::string& payType, const std::string& name,
                         const ShiftRow& s, double overtime) {
  return QueueInsert(
      db,
      "insert into tblclock (Date, Day, PayType, Name, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate, "
      "Type) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Pending', ?, ?, ?)",
      {s.date, s.day, payType, name, empId, s.in, s.out, s.total, NumberToText(overtime), s.jobCode, s.rate, s.type});
}

void RewriteShift(Database& db, const ShiftAsRead& asRead, const ShiftRow& s, ShiftKept kept) {
  // Only the row of this copy is edited. What was read stays beside it, and save needs that to
  // tell whether the stored shift has changed.
  ShiftAsRead edited = asRead;
  ShiftFields& row = edited.row;
  row.date = s.date;
  row.day = s.day;
  row.in = s.in;
  row.paid = "Pending";
  row.jobCode = s.jobCode;
  row.rate = Variant(s.rate);
  row.type = s.type;
  // A closed shift gets all its hours as regular and its overtime as "0"; a split has to be
  // written separately, as SetShiftHours does. Clearing the correction stores Null, so
  // ShiftsNeedingCorrection no longer lists the shift.
  if (kept == ShiftKept::Closed) {
    row.out = Variant(s.out);
    row.total = Variant(s.total);
    row.totalOT = Variant("0");
    row.correction.clear();
  } else {
    // An empty text, not Null, so that the next punch finds the shift open and closes it.
    row.out = Variant("");
    row.total = Variant(0);
  }
  // A refused save throws instead of returning, so the caller cannot carry on as if the shift had
  // been rewritten.
  if (!shiftRow().save(db, edited))
    throw RuntimeError(err::kChangedMeanwhile,
                       "The shift was changed at another terminal while it was read: nothing was stored.",
                       "DAO.Database");
}

void DeleteClockRow(Database& db, std::int64_t id) {
  const RowWriteReason reason(
      "checks as read in its transaction: the shift as the card read it "
      "(CheckShiftsStand).");
  // Deletes by id without comparing anything, so CheckShiftsStand must have passed in the same
  // transaction.
  QueueWrite(db, "delete from tblclock where id = ?", {id});
}

void MoveShiftsToCheck(Database& db, const std::string& oldCheck, const std::string& newCheck) {
  const RowWriteReason reason("rests on no row read: the paycheck's new number carried to its shifts.");
  // The check number is the only link between a paycheck and its shifts. If the new number already
  // had shifts, the two groups could not be told apart afterwards.
  QueueWrite(db, "UPDATE tblclock SET paid = ? WHERE paid = ?", {Variant(newCheck), Variant(oldCheck)});
}

void ReturnShiftsToPending(Database& db, const std::string& check) {
  const RowWriteReason reason(
      "rests on no row read: the paid shifts (which no edit changes) go back "
      "with their paycheck, whose delete before it checks it as read.");
  // This erases the link to the check, so whatever needs its shifts, such as ForEachShiftPaidBy,
  // must read them before. Hours, rate and times stay as they were.
  QueueWrite(db, "UPDATE tblclock SET paid = 'Pending' WHERE paid = ?", {Variant(check)});
}

}  // namespace kelvaro
