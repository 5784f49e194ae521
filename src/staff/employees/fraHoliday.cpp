// fraHoliday: design, the grid and the handlers.
#include "staff/employees/fraHoliday.h"

#include <algorithm>
#include <array>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/field_limits.h"
#include "core/text_helpers.h"
#include "core/input/fraCalendar.h"
#include "platform/app/app.h"
#include "staff/employees/employee_records.h"

namespace kelvaro {

namespace {

// Position decides the number: index 0 is month 1, and both conversions below add or match that
// one, so the names must stay in calendar order.
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

// What lblID holds while no row is loaded.
constexpr const char* kNoRow = "ID";

}  // namespace

// The match is on text, not on a parsed number: "3" gives "March", while "03" or "13" match
// nothing and come back as they are, so a stored month outside the expected form still shows in
// the grid.
std::string HolidayMonthName(std::string_view month) {
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (month == std::to_string(i + 1)) return kMonths[i];
  return std::string(month);
}

// The inverse for the twelve names: "March" gives "3", without a leading zero. The comparison is
// exact, so "march" is returned unchanged.
std::string HolidayMonthNumber(std::string_view name) {
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (name == kMonths[i]) return std::to_string(i + 1);
  return std::string(name);
}

fraHoliday::fraHoliday() : Form("fraHoliday") {
  setCaption("Payed Holidays");
  move(0, 0, 6000 + 120, 6120 + 510);
  const struct {
    Control* control;
    int left, top, width, height;
  } placed[] = {{&cmdDate, 240, 240, 1095, 375},  {&Label1, 1560, 300, 735, 255},   {&lblMonth, 2340, 270, 615, 285},
                {&Label3, 3240, 300, 555, 255},   {&lblDay, 3840, 270, 615, 285},   {&lblID, 4920, 300, 615, 255},
                {&Label5, 240, 780, 1695, 255},   {&txtHoliday, 1980, 750, 3735, 285},
                {&Shape1, 240, 1200, 5475, 615},  {&cmdDelete, 480, 1290, 1335, 435}, {&cmdCancel, 2280, 1290, 1335, 435},
                {&cmdAdd, 4080, 1290, 1335, 435}, {&flxg, 240, 1920, 5535, 2895},   {&Label2, 240, 4920, 5535, 495},
                {&Command5, 2400, 5520, 1215, 495}};
  // The order of the table above is also the tab order: cmdDate gets 0, txtHoliday 7 and Command5
  // 14. Moving an entry changes where the Tab key goes, not only where it stands in the list.
  int tabIndex = 0;
  for (const auto& p : placed) {
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->setTabIndex(tabIndex++);
  }
  cmdDate.setCaption("DATE");
  Label1.setCaption("Month :");
  Label3.setCaption("Day :");
  Label5.setCaption("Holiday Description");
  LimitBoxesToFields({{txtHoliday, "tblholiday", "holiday"}});
  for (Label* box : {&lblMonth, &lblDay}) {
    box->setBackColor(colors::kWhite);
    box->setBorderStyle(1);
  }
  for (const auto& [button, words] :
       {std::pair{&cmdDelete, "Delete"}, std::pair{&cmdCancel, "Cancel"}, std::pair{&Command5, "OK"}}) {
    button->setStyle(1);
    button->setCaption(words);
  }
  cmdCancel.setCancel(true);
  cmdAdd.setCaption("Add");
  cmdAdd.setDefault(true);
  flxg.setFixedCols(0);
  Label2.setCaption("NOTE : Payed holidays for hourly employees is calculated as : 1 1/2 * Regular Hourly Pay.");
  Label2.setWordWrap(true);
  lblID.setCaption(kNoRow);
  lblID.setVisible(false);

  flxg.onClick = [this] { flxg_Click(); };
  // The delete works on loaded_, not on the grid's current row, so a double-click asks about the
  // holiday that flxg_Click last loaded.
  flxg.onDblClick = [this] { cmdDelete.press(); };
  cmdDate.onClick = [this] { cmdDate_Click(); };
  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  Command5.onClick = [this] { unload(); };
}

void fraHoliday::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  a.guard("Form_Load", [&] {
    MainDatabase(a);
    FillHolidayGrid();
  });
}

// The holidays read whole before the grid is touched: a failed reading keeps what it showed.
void fraHoliday::FillHolidayGrid() {
  std::vector<LoadedHoliday> read = ReadHolidays(MainDatabase(app()));
  // This empties only the visible entry; loaded_, mode_ and lblID keep their values. Callers that
  // must end in a fresh Add state call reset as well.
  clearFields();
  flxg.clear();
  flxg.setRows(1);
  // Three columns get a width and a heading below; the fourth carries the row's id as text.
  flxg.setCols(4);
  const int widths[] = {1000, 800, 4000};
  const char* headers[] = {"Month", "Day", "Holiday"};
  for (int c = 0; c < 3; ++c) {
    flxg.setColWidth(c, widths[c]);
    flxg.setTextMatrix(0, c, headers[c]);
  }
  flxg.setColAlignment(1, 3);
  flxg.setColAlignment(2, 1);
  // rows_ and the cells are built in the same order, so grid row r is rows_[r - 1]. flxg_Click and
  // showChangedElsewhere count on this; sorting one without the other would load the wrong
  // holiday.
  rows_ = std::move(read);
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows_.size());
  for (const LoadedHoliday& loaded : rows_) {
    const Holiday& h = loaded.row;
    cells.push_back({HolidayMonthName(h.month), h.day, h.holiday, std::to_string(h.id)});
  }
  flxg.addRows(std::move(cells));
}

void fraHoliday::flxg_Click() {
  const int row = flxg.row();
  // The header row, or a row the grid holds beyond the holidays read.
  if (row < 1 || static_cast<std::size_t>(row) > rows_.size()) return;
  const LoadedHoliday& loaded = rows_[static_cast<std::size_t>(row - 1)];
  const Holiday& h = loaded.row;
  showEntryMode(EntryMode::Update);
  // The month goes in as stored, for example "3", not as the "March" the grid shows, because
  // cmdAdd_Click writes this caption back to the table.
  lblMonth.setCaption(h.month);
  lblDay.setCaption(h.day);
  txtHoliday.setText(h.holiday);
  lblID.setCaption(std::to_string(h.id));
  // A copy, so that the holiday as read outlives the replacing of rows_ by a later fill. Edits in
  // the boxes do not touch it, which lets Update and Delete compare the stored row with what was
  // shown.
  loaded_ = loaded;
}

void fraHoliday::cmdDate_Click() {
  ChooseDay(*this, {DateTarget::Holiday});
}

// The mode and the caption change together here, so the button cannot read "Add" while a press
// would update.
void fraHoliday::showEntryMode(EntryMode mode) {
  mode_ = mode;
  cmdAdd.setCaption(mode == EntryMode::Update ? "Update" : "Add");
}

// The month, day and description are left alone; a caller that wants them empty clears them
// itself, or fills the grid, which does so.
void fraHoliday::reset() {
  showEntryMode(EntryMode::Add);
  lblID.setCaption(kNoRow);
  loaded_.reset();
  txtHoliday.setFocus();
}

void fraHoliday::cmdAdd_Click() {
  App& a = app();
  // The result is not tested: the press goes on even when the settings could not be read again.
  a.guard("cmdAdd_Click", [&] { ReloadSettings(a); });
  if (lblMonth.caption().empty() || lblDay.caption().empty() || txtHoliday.text().empty()) {
    txtHoliday.setFocus();
    return;
  }
  const bool update = mode_ == EntryMode::Update && loaded_;
  // The id is 0 here; for an update the row to change is known from *loaded_, which is passed
  // beside the new values.
  const Holiday holiday{lblMonth.caption(), lblDay.caption(), txtHoliday.text(), 0};
  // Only an update assigns this, so an add that succeeds always goes on as Stored.
  WriteOutcome outcome = WriteOutcome::Stored;
  const bool stored = a.guardSave("cmdAdd_Click", [&] {
    Database& db = MainDatabase(a);
    // Only while the holiday stands as loaded.
    if (update) outcome = UpdateHoliday(db, *loaded_, holiday);
    else AddHoliday(db, holiday);
  });
  // After a failed save the fields, the mode and loaded_ are untouched, and the same press can be
  // repeated.
  if (!stored) return;
  if (outcome == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  // Stored (also when its answer was lost and it was found stored): the
  // fields emptied whether or not the grid can be read again, so that the
  // next press never adds it a second time.
  clearFields();
  a.guard("cmdAdd_Click", [&] { FillHolidayGrid(); });
  reset();
}

void fraHoliday::clearFields() {
  lblMonth.setCaption("");
  lblDay.setCaption("");
  txtHoliday.setText("");
}

// Only a chosen holiday is asked about, by its name; a delete that failed
// keeps it chosen, for the next press to delete it.
void fraHoliday::cmdDelete_Click() {
  App& a = app();
  if (!loaded_) {
    txtHoliday.setFocus();
    return;
  }
  a.guard("cmdDelete_Click", [&] { ReloadSettings(a); });
  // The question names the holiday as it was read, not the text now in txtHoliday, which may have
  // been edited since.
  if (a.dialogs().msgBox(DeleteQuestion("Are you sure you want to delete this Holiday ?", {loaded_->row.holiday}),
                         MsgButtons::YesNo, "Deleting Holiday") == MsgAnswer::Yes) {
    const LoadedHoliday shown = *loaded_;
    WriteOutcome deleted = WriteOutcome::Stored;
    if (!a.guardSave("cmdDelete_Click", [&] { deleted = DeleteHoliday(MainDatabase(a), shown); })) return;
    if (deleted == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
    a.guard("cmdDelete_Click", [&] { FillHolidayGrid(); });
  } else {
    // Answering No also drops the choice: the fields are emptied here and reset forgets loaded_,
    // so another delete needs a new pick from the grid.
    clearFields();
  }
  reset();
}

void fraHoliday::showChangedElsewhere() {
  App& a = app();
  // Taken before reset, which empties loaded_; without it the row could not be found again after
  // the refill.
  const std::int64_t id = loaded_ ? loaded_->asRead().id : 0;
  a.dialogs().msgBox("This holiday was changed at another terminal while it was shown: nothing was stored. It is "
                     "shown as it now stands.",
                     MsgButtons::OK, "Holiday Changed");
  reset();
  if (!a.guard("showChangedElsewhere", [&] { FillHolidayGrid(); })) return;
  const auto stands =
      std::find_if(rows_.begin(), rows_.end(), [&](const LoadedHoliday& h) { return h.asRead().id == id; });
  // Not among the rows read again: the holiday is gone, and the form stays in Add with nothing
  // loaded.
  if (stands == rows_.end()) return;
  // Index 0 is grid row 1, since row 0 holds the headings. The row must be set before flxg_Click,
  // which reads it from the grid.
  flxg.setRow(static_cast<int>(stands - rows_.begin()) + 1);
  flxg_Click();
}

// Drops the entry and any loaded holiday; the window stays open.
void fraHoliday::cmdCancel_Click() {
  clearFields();
  reset();
}

// Closing never is refused: what its opening disabled enabled, the database opened and closed.
void fraHoliday::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
