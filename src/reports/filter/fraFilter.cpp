// fraFilter: the design, the options, Pick Date, the input check, Cancel and the close.
#include "reports/filter/fraFilter.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "core/input/fraCalendar.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// One row of the layout table in the constructor. The position counts from the container's corner,
// so Command1 at 120, 240 in Frame1, itself at 240, 480, stands at 360, 720 on the window.
struct Placed {
  Control* control;
  Control* in;  // the frame it lies in; null for the window
  int left, top, width, height;
};

}  // namespace

fraFilter::fraFilter() : Form("fraFilter") {
  setCaption("Filter date");
  move(0, 0, 4305 + 120, 6435 + 510);
  const Placed placed[] = {
      {&Option1, nullptr, 240, 240, 1935, 255},    {&Option2, nullptr, 240, 1560, 2055, 255},
      {&Option3, nullptr, 240, 3480, 2055, 255},   {&Command1, &Frame1, 120, 240, 1455, 495},
      {&Text1, &Frame3, 1800, 240, 1815, 405},     {&Command2, nullptr, 2520, 5520, 1335, 615},
      {&Text2, &Frame2, 1800, 840, 1815, 420},     {&Combo1, &Frame2, 1320, 240, 2295, 420},
      {&cmdCancel, nullptr, 600, 5520, 1095, 615}, {&Frame1, nullptr, 240, 480, 3855, 855},
      {&lblDate, &Frame1, 1680, 240, 1935, 405},   {&Frame2, nullptr, 240, 1800, 3855, 1455},
      {&Label3, &Frame2, 120, 240, 1155, 255},     {&Label2, &Frame2, 120, 960, 1680, 255},
      {&Frame3, nullptr, 240, 3720, 3855, 855},    {&Label1, &Frame3, 120, 360, 1695, 375},
      {&Label4, nullptr, 240, 4800, 3495, 495},
  };
  // The focus order is the order of the table's first nine rows.
  int tabIndex = 0;
  // Every row takes the next tab index, frames and labels included: Option1 gets 0, cmdCancel 8,
  // Frame1 9 and Label4 16. Moving a row therefore changes the focus order, and a new input
  // belongs among the first rows, at its place in that order.
  for (const Placed& p : placed) {
    // A frame's row may come after the rows of what lies in it, because the frames are members and
    // exist before this loop runs.
    if (p.in) p.control->setContainer(p.in);
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->setTabIndex(tabIndex++);
  }
  // The shape is placed outside the table, so it takes no tab index. It spans 5400 to 6255 from
  // the top and so surrounds Cancel and Filter, which span 5520 to 6135.
  Shape1.move(240, 5400, 3855, 855);
  Option1.setCaption("By Date");
  Option2.setCaption("By Month");
  Option3.setCaption("By Year");
  Command1.setCaption("Pick Date");
  Label3.setCaption("Choose Month");
  Label2.setCaption("Enter Year (i.e. 2001)");
  Label1.setCaption("Enter Year (i.e. 2001)");
  Label4.setCaption("Note : Inventory Report and Monthly Report can only be filtered by Year only.");
  Label4.setWordWrap(true);
  Command2.setCaption("Filter");
  cmdCancel.setCaption("Cancel");
  lblDate.setBorderStyle(1);
  Combo1.setStyle(2);
  // The months go in from 1 to 12, so a list position is the month less one: January is 0 and
  // December 11. The listing conditions add the one back, which ties them to this order.
  for (int month = 1; month <= 12; ++month) Combo1.addItem(MonthName(month));
  for (Control* big : std::initializer_list<Control*>{&Command1, &Command2, &cmdCancel, &Text1, &Text2, &Combo1})
    big->setFont(Font{"MS Sans Serif", 12, true});
  for (Control* option : std::initializer_list<Control*>{&Option1, &Option2, &Option3})
    option->setFont(Font{"MS Sans Serif", 9.75, true});
  const std::pair<CommandButton*, Color> faces[] = {
      {&Command1, colors::kLightGrey}, {&Command2, colors::kLightYellow}, {&cmdCancel, colors::kWhite}};
  for (const auto& [button, face] : faces) {
    button->setStyle(1);
    button->setBackColor(face);
  }
  // With no option chosen, no frame is open for input; enableFrameOf opens the one that belongs to
  // the chosen option.
  for (Frame* frame : {&Frame1, &Frame2, &Frame3}) frame->setEnabled(false);

  Option1.onClick = [this] { enableFrameOf(Option1); };
  Option2.onClick = [this] { enableFrameOf(Option2); };
  Option3.onClick = [this] { enableFrameOf(Option3); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  cmdCancel.onClick = [this] { unload(); };
}

void fraFilter::Form_Load() { CentreOnScreen(*this); }

// The first focus goes to Filter: an option button that takes the focus is
// chosen, and the dialog opens with no period kind chosen.
void fraFilter::Form_Activate() {
  // Only the first activation moves the focus. A later one leaves it where it was instead of
  // pulling it back to Filter.
  if (focusPlaced_) return;
  focusPlaced_ = true;
  Command2.setFocus();
}

// The option is recognised by its address, so the argument must be one of the three members and
// not a copy. Choosing Option2 enables Frame2 and disables Frame1 and Frame3. What was entered in
// a frame stays there when it is disabled, but the input check looks only at the fields of the
// chosen option.
void fraFilter::enableFrameOf(const OptionButton& chosen) {
  Frame1.setEnabled(&chosen == &Option1);
  Frame2.setEnabled(&chosen == &Option2);
  Frame3.setEnabled(&chosen == &Option3);
}

namespace {

// Gives a view of the text and not a copy; serve turns it into a string of its own at once. A new
// FilteredReport needs a case here, or its dialog gets an empty caption.
std::string_view captionOf(const FilterPurpose& purpose) {
  if (const auto* view = std::get_if<ReportView>(&purpose)) return KeyOf(*view).caption;
  switch (std::get<FilteredReport>(purpose)) {
    case FilteredReport::ItemSales:
      return "View : All Item Sales";
    case FilteredReport::Expenses:
      return "Expenses";
    case FilteredReport::SalesSummary:
      return "Sales Summary";
  }
  return {};
}

}  // namespace

// Replaces only the purpose and the caption. The options and the period fields are left alone, so
// a period entered earlier is still there for the new report.
void fraFilter::serve(FilterPurpose purpose) {
  purpose_ = purpose;
  setCaption(std::string(captionOf(purpose)));
}

// No date is taken as a result here: the input check and FilterPeriod both read the day from the
// caption of lblDate.
void fraFilter::Command1_Click() {
  ChooseDay(*this, {DateTarget::PeriodFilter});
}

// Tests only whether the chosen option's fields are filled in: a box holding just spaces counts as
// empty, and what the text says is not judged. With no option chosen none of the tests applies and
// the result is true, which leaves the decision to DispatchFilter.
bool fraFilter::periodComplete() {
  if (Option1.value() && Trim(lblDate.caption()).empty()) {
    app().dialogs().msgBox("Please Select Date");
    return false;
  }
  // By Month needs both a month and a year. A list position of -1 means that no month is chosen,
  // while 0 is January and passes.
  if (Option2.value() && (Combo1.listIndex() < 0 || Trim(Text2.text()).empty())) return false;
  if (Option3.value() && Trim(Text1.text()).empty()) {
    app().dialogs().msgBox("Please Select Year");
    return false;
  }
  return true;
}

// The dispatch has to come before the unload, because the period exists only in this dialog's
// controls and the listings find it through the open form. A false from either step keeps the
// dialog open with its entries.
void fraFilter::Command2_Click() {
  if (!periodComplete()) return;
  if (!DispatchFilter(*this)) return;
  unload();
}

// Never refused: what its opening disabled enabled, the database opened and closed.
void fraFilter::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
