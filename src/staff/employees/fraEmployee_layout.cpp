// fraEmployee: the design of both layouts. The window's own controls (list,
// filter, tab area, button bar) have one table per layout; the record controls
// on the pages have one table, drawn for the 800 x 600 tab area and widened
// for the 1024 x 768 one.
#include "staff/employees/fraEmployee.h"

#include <cmath>
#include <string>

#include "core/field_limits.h"

namespace kelvaro {

namespace {

constexpr Color kDarkBlue = Color::fromRgb(0, 0, 128);
constexpr Color kRed = Color::fromRgb(255, 0, 0);
constexpr Color kHighlight = Color::fromRgb(0, 120, 215);

// The tab strip's headers are a finger's height (40 px and more in both
// layouts); the pages' controls start a little below them.
constexpr int kTabStrip = 630;
constexpr int kPageTop = kTabStrip + 120;

// The page tables are drawn for the 800 x 600 tab area; the 1024 x 768 tab
// area is this much wider and taller.
constexpr double kWiden = 1.2;
constexpr double kHeighten = 1.3;

struct Placed {
  Control* control;
  int left, top, width, height;
};

// Where a record control or title lies: a page of SSTab2 or a frame.
enum class In { Page0, Page1, Page2, Frame1, Frame3, JobFrame, TaxFrame };

struct PagePlaced {
  Control* control;
  In in;
  int left, top, width, height;
};

// How a field title is marked: the titles of the fields the save asks for are
// blue in 1024 x 768; in 800 x 600 they are only bold, two not even that.
enum class Mark { Plain, Required, RequiredPlainSmall, Blue };

struct Title {
  const char* text;
  In in;
  int left, top, width, height;
  Mark mark = Mark::Plain;
};

constexpr Title kTitles[] = {
    {"Employee Category", In::Page0, 120, 540, 1620, 255, Mark::Blue},
    {"Name ", In::Page0, 120, 1110, 1620, 255, Mark::Required},
    {"ID Type", In::Page0, 120, 1470, 1620, 255, Mark::Required},
    {"ID No.", In::Page0, 120, 1830, 1620, 255, Mark::Required},
    {"SSN No.", In::Page0, 120, 2190, 1620, 255, Mark::RequiredPlainSmall},
    {"Employee ID (####)", In::Page0, 120, 2550, 1620, 255, Mark::Blue},
    {"Phone", In::Page0, 120, 3600, 1620, 255, Mark::RequiredPlainSmall},
    {"Emergency Phone", In::Page0, 120, 3960, 1620, 255},
    {"Address", In::Page0, 120, 4320, 1620, 255, Mark::Required},
    {"NOTE : Please make sure ALL fields where field title is in bold are filled correctly. Employee ID MUST be a "
     "four digit number and once entered it Can NOT be updated. ",
     In::Page0, 120, 5100, 8040, 660},
    {"Type", In::Frame1, 120, 270, 840, 255},
    {"Number", In::Frame1, 120, 660, 840, 255},
    {"Issuer", In::Frame1, 120, 1050, 840, 255},
    {"Job Code ", In::JobFrame, 120, 780, 900, 255},
    {"Job Title", In::JobFrame, 1140, 780, 2700, 255},
    {"Pay Rate", In::JobFrame, 3960, 780, 1200, 255},
    {"JB1", In::JobFrame, 120, 1080, 900, 255, Mark::Required},
    {"JB2", In::JobFrame, 120, 1410, 900, 255},
    {"JB3", In::JobFrame, 120, 1740, 900, 255},
    {"Note : JB1 Cannot be left blank since it is the default pay of employee.", In::JobFrame, 120, 2100, 7800,
     255},
    {"Marital  Status", In::TaxFrame, 120, 420, 1320, 255},
    {"Tax / Deduction", In::TaxFrame, 120, 900, 2400, 255},
    {"%", In::TaxFrame, 2640, 900, 900, 255},
    {"Fixed Deductions", In::TaxFrame, 3720, 900, 2640, 255},
    {"Amount", In::TaxFrame, 6480, 900, 1200, 255},
    {"NOTE : Percentages of taxes i.e. U.S. Taxes, should be based on the current year tax schedule table and "
     "should correctly  match the number of dependants claimed by the employee.",
     In::TaxFrame, 120, 2760, 7800, 600},
    {"Employee evaluation and other work related info. ", In::Page2, 120, 0, 8040, 255},
};

int scaled(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

}  // namespace

fraEmployee::fraEmployee(Layout layout) : Form(layout == Layout::Small ? "fraEmployee1" : "fraEmployee2"),
                                          layout_(layout) {
  setCaption("Employee Information");
  layoutWindow();
  layoutPages();
  layoutTitles();
  setTabOrder();
  markRequiredFields();
  bindEvents();
  limitBoxes();
}

// The boxes whose text is stored take no more than its field holds (the
// address's lines and their breaks together); the rates are stored as
// numbers, the notes are long text.
void fraEmployee::limitBoxes() {
  LimitBoxesToFields({{cboCategory, "tblemployee", "Category"},   {txtName, "tblemployee", "Name"},
                      {txtIDType, "tblemployee", "idtype"},       {txtID, "tblemployee", "idnumber"},
                      {txtSSN, "tblemployee", "ssn"},             {txtTitle, "tblemployee", "Title"},
                      {txtTitle2, "tblemployee", "JobCode2"},     {txtTitle3, "tblemployee", "JobCode3"},
                      {txtDob, "tblemployee", "dob"},             {txtPhone, "tblemployee", "Phone"},
                      {txtEmergency, "tblemployee", "emergency"}, {txtWorkType, "tblemployee", "atype"},
                      {txtWorkNumber, "tblemployee", "anumber"},  {txtWorkIssuer, "tblemployee", "aissuer"},
                      {cboDep, "tblemployee", "Dependants"},      {cboStatus, "tblemployee", "Status"},
                      {txtAddress, "tblemployee", "Address"}});
  const struct {
    std::array<TextBox*, 5> boxes;
    const char* field;
  } payroll[] = {
      {taxNames(), "Tax"}, {taxPercents(), "P"}, {deductionNames(), "FixedD"}, {deductionAmounts(), "FixedA"}};
  for (const auto& p : payroll)
    for (std::size_t i = 0; i < p.boxes.size(); ++i) {
      const std::string field = p.field + std::to_string(i + 1);
      LimitBoxesToFields({{*p.boxes[i], "tblemployee", field.c_str()}});
    }
}

void fraEmployee::layoutWindow() {
  const bool small = layout_ == Layout::Small;
  // The client area, then the border and title bar around it.
  const int clientWidth = small ? 11820 : 15240, clientHeight = small ? 8160 : 10710;
  move(0, 0, clientWidth + 120, clientHeight + 510);
  const std::vector<Placed> window =
      small ? std::vector<Placed>{{&Label19, 120, 0, 1560, 255},       {&lblFindName, 1680, 0, 1575, 255},
                                  {&cboCategory2, 120, 240, 3135, 630}, {&lblFindEmpID, 960, 870, 2295, 255},
                                  {&lstEmployee, 120, 1140, 3135, 5655}, {&SSTab2, 3360, 120, 8400, 6675},
                                  {&Shape1, 120, 6900, 11580, 855},     {&cmdNew, 240, 7020, 1455, 615},
                                  {&cmdViewAll, 1860, 7020, 1335, 615}, {&cmdPrint, 3360, 7020, 1335, 615},
                                  {&cmdDelete, 4860, 7020, 1335, 615},  {&cmdCancel, 6360, 7020, 1335, 615},
                                  {&cmdAdd, 8400, 7020, 1335, 615},     {&cmdExit, 10200, 7020, 1335, 615}}
            : std::vector<Placed>{{&Label19, 960, 0, 1935, 255},        {&lblFindName, 3000, 0, 1815, 255},
                                  {&cboCategory2, 240, 240, 4575, 630}, {&lblFindEmpID, 2520, 870, 2295, 255},
                                  {&lstEmployee, 120, 1140, 4695, 7920}, {&SSTab2, 5040, 120, 10095, 9015},
                                  {&Shape1, 240, 9240, 14775, 855},     {&cmdNew, 600, 9360, 1815, 615},
                                  {&cmdViewAll, 3240, 9360, 1575, 615}, {&cmdPrint, 5400, 9360, 1455, 615},
                                  {&cmdDelete, 7320, 9360, 1575, 615},  {&cmdCancel, 9360, 9360, 1455, 615},
                                  {&cmdAdd, 11520, 9360, 1335, 615},    {&cmdExit, 13440, 9360, 1335, 615}};
  for (const Placed& p : window) p.control->move(p.left, p.top, p.width, p.height);

  Label19.setCaption("Employee Category");
  for (Label* find : {&lblFindName, &lblFindEmpID}) {
    find->setAlignment(1);
    find->setFontBold(true);
    find->setForeColor(kHighlight);
  }
  lblFindName.setCaption("Employee Name");
  lblFindEmpID.setCaption("Employee ID");
  SSTab2.setTabs(3);
  SSTab2.setTabHeight(kTabStrip);
  const char* pages[] = {"Employee Info.", "Pay / Tax Info.", "Notes"};
  for (int i = 0; i < 3; ++i) SSTab2.setTabCaption(i, pages[i]);
  Shape1.setShape(0);

  const std::pair<CommandButton*, const char*> pictureButtons[] = {
      {&cmdNew, "New Hire"}, {&cmdViewAll, "View All"}, {&cmdPrint, "Print"},
      {&cmdDelete, "Delete"}, {&cmdCancel, "Cancel"},   {&cmdExit, "OK"}};
  for (const auto& [button, words] : pictureButtons) {
    button->setStyle(1);
    button->setCaption(words);
  }
  cmdExit.setBackColor(colors::kWhite);
  cmdCancel.setEnabled(false);
  cmdAdd.setStyle(1);
  cmdAdd.setCaption("Add");
  cmdAdd.setFontBold(true);
  cmdAdd.setBackColor(colors::kLightYellow);

  const struct {
    Menu* item;
    Menu* parent;
    const char* caption;
  } menus[] = {{&mnuFile, nullptr, "File"},
               {&mnuHoliday, &mnuFile, "Edit Holidays"},
               {&mnuCategory, &mnuFile, "Edit Employee Categories "},
               {&mnuExit, &mnuFile, "Exit"}};
  for (const auto& m : menus) {
    m.item->setCaption(m.caption);
    if (m.parent) m.item->setContainer(m.parent);
  }
}

void fraEmployee::placeIn(Control& control, int where) {
  switch (static_cast<In>(where)) {
    case In::Page0: case In::Page1: case In::Page2: control.setContainer(&SSTab2, where); break;
    case In::Frame1: control.setContainer(&Frame1); break;
    case In::Frame3: control.setContainer(&Frame3); break;
    case In::JobFrame: control.setContainer(&Frame2(0)); break;
    case In::TaxFrame: control.setContainer(&Frame2(1)); break;
  }
}

void fraEmployee::layoutPages() {
  const std::vector<PagePlaced> placed = {
      {&lblNewHire, In::Page0, 120, 0, 8040, 300},
      // The category box a finger's height (630, 40 px and more in both
      // layouts); the address box is shorter to keep the rows on the page.
      {&cboCategory, In::Page0, 1740, 360, 2880, 630},
      // The boxes a little closer than they were, to give the date
      // buttons, the check box and the options a finger's height (600, 40 px
      // in this 800 x 600 layout, more in the larger one).
      {&txtName, In::Page0, 1740, 1050, 2880, 285},
      {&txtIDType, In::Page0, 1740, 1410, 2880, 285},
      {&txtID, In::Page0, 1740, 1770, 2880, 285},
      {&txtSSN, In::Page0, 1740, 2130, 2880, 285},
      {&txtEmpID, In::Page0, 1740, 2490, 2880, 285},
      {&cmdDOB, In::Page0, 120, 2850, 1560, 600},
      {&txtDob, In::Page0, 1740, 3007, 2880, 285},
      {&txtPhone, In::Page0, 1740, 3540, 2880, 285},
      {&txtEmergency, In::Page0, 1740, 3900, 2880, 285},
      {&txtAddress, In::Page0, 1740, 4260, 2880, 750},
      // The status's two choices, each a finger's height.
      {&Frame3, In::Page0, 4800, 300, 3360, 900},
      {&Option1, In::Frame3, 120, 240, 1440, 600},
      {&Option2, In::Frame3, 1680, 240, 1560, 600},
      {&chkWork, In::Page0, 4800, 1260, 3360, 600},
      {&Frame1, In::Page0, 4800, 1920, 3360, 2100},
      {&txtWorkType, In::Frame1, 1020, 240, 2220, 285},
      {&txtWorkNumber, In::Frame1, 1020, 630, 2220, 285},
      {&txtWorkIssuer, In::Frame1, 1020, 1020, 2220, 285},
      {&cmdWorkExp, In::Frame1, 120, 1410, 960, 600},
      {&lblWorkExp, In::Frame1, 1200, 1567, 2040, 285},
      {&cmdClean, In::Page0, 4800, 4080, 1095, 255},
      {&Frame2(0), In::Page1, 120, 0, 8040, 2400},
      {&optSalary, In::JobFrame, 120, 120, 1200, 600},
      {&optHourly, In::JobFrame, 1380, 120, 1200, 600},
      {&cmdHireDate, In::JobFrame, 2760, 120, 1080, 600},
      {&lblHireDate, In::JobFrame, 3900, 277, 1440, 285},
      {&cmdHireEnd, In::JobFrame, 5460, 120, 1080, 600},
      {&lblHireEnd, In::JobFrame, 6600, 277, 1320, 285},
      {&txtTitle, In::JobFrame, 1140, 1050, 2700, 285},
      {&txtRate, In::JobFrame, 3960, 1050, 1200, 285},
      {&txtTitle2, In::JobFrame, 1140, 1380, 2700, 285},
      {&txtRate2, In::JobFrame, 3960, 1380, 1200, 285},
      {&txtTitle3, In::JobFrame, 1140, 1710, 2700, 285},
      {&txtRate3, In::JobFrame, 3960, 1710, 1200, 285},
      {&Frame2(1), In::Page1, 120, 2460, 8040, 3420},
      // The status and allowance boxes a finger's height; the rows below
      // closer together to keep them in the frame.
      {&cboStatus, In::TaxFrame, 1440, 240, 1560, 630},
      {&Label13, In::TaxFrame, 3240, 420, 1560, 255},
      {&cboDep, In::TaxFrame, 4860, 240, 960, 630},
      {&txtNotes, In::Page2, 120, 360, 8040, 5400},
  };
  for (const PagePlaced& p : placed) {
    p.control->move(p.left, p.top, p.width, p.height);
    placeIn(*p.control, static_cast<int>(p.in));
  }
  const std::array<std::array<TextBox*, 5>, 4> payroll = {taxNames(), taxPercents(), deductionNames(),
                                                          deductionAmounts()};
  const int columns[] = {120, 2640, 3720, 6480};
  const int widths[] = {2400, 900, 2640, 1200};
  for (std::size_t c = 0; c < 4; ++c)
    for (std::size_t r = 0; r < 5; ++r) {
      payroll[c][r]->move(columns[c], 1170 + static_cast<int>(r) * 300, widths[c], 285);
      payroll[c][r]->setContainer(&Frame2(1));
    }

  // The 1024 x 768 tab area is larger: widen and heighten the pages; then
  // every control on a page moves below the tab strip.
  for (Control* c : controls()) {
    if (!c->container() || c->kind() == ControlKind::Menu) continue;
    if (layout_ == Layout::Large) {
      c->move(scaled(c->left(), kWiden), scaled(c->top(), kHeighten), scaled(c->width(), kWiden),
              scaled(c->height(), kHeighten));
    }
    if (c->container() == &SSTab2) c->setTop(c->top() + kPageTop);
  }

  lblNewHire.setCaption(layout_ == Layout::Small
                            ? "----------------------------- New Hire -----------------------------------"
                            : "------------------------------------------ New Hire "
                              "---------------------------------------------");
  lblNewHire.setForeColor(kRed);
  lblNewHire.setAlignment(2);
  lblNewHire.setVisible(false);
  cmdClean.setCaption("Clean");
  cmdClean.setVisible(false);
  txtAddress.setMultiLine(true);
  txtNotes.setMultiLine(true);
  Frame3.setCaption("Employee Status");
  Option1.setCaption("Active");
  Option2.setCaption("Not Active");
  chkWork.setCaption("Work Authorization Required");
  Frame1.setEnabled(false);
  cmdWorkExp.setCaption("Exp. Date");
  cmdDOB.setCaption("Date of Birth");
  cmdHireDate.setCaption("Hire Date");
  cmdHireEnd.setCaption("Hire End");
  cmdDOB.setFontBold(true);
  cmdHireDate.setFontBold(true);
  for (Label* date : {&lblHireDate, &lblHireEnd, &lblWorkExp}) {
    date->setBackColor(colors::kWhite);
    date->setBorderStyle(1);
  }
  optSalary.setCaption("Salary");
  optHourly.setCaption("Hourly");
  Frame2(1).setCaption("Taxes And Fixed Deductions");
  Label13.setCaption(layout_ == Layout::Small ? "Allowances :" : "Claimed Dependants");
  for (const char* s : {"Single", "Married"}) cboStatus.addItem(s);
  cboStatus.setText("Single");
  for (int i = 0; i <= 10; ++i) cboDep.addItem(std::to_string(i));
  cboDep.setText("1");
  const char* taxes[] = {"FICA Tax", "Social Security Tax", "Medicare Tax", "State Tax", "County Tax"};
  for (std::size_t i = 0; i < 5; ++i) taxNames()[i]->setText(taxes[i]);
}

void fraEmployee::layoutTitles() {
  const bool large = layout_ == Layout::Large;
  int index = 0;
  for (const Title& t : kTitles) {
    Label& label = lblTitle.add(index++);
    label.setCaption(t.text);
    label.setWordWrap(true);
    const double widen = large ? kWiden : 1.0, heighten = large ? kHeighten : 1.0;
    label.move(scaled(t.left, widen), scaled(t.top, heighten), scaled(t.width, widen), scaled(t.height, heighten));
    placeIn(label, static_cast<int>(t.in));
    if (label.container() == &SSTab2) label.setTop(label.top() + kPageTop);
    const bool blue = t.mark == Mark::Blue || (large && t.mark != Mark::Plain);
    const bool bold = blue || t.mark == Mark::Required;
    if (blue) label.setForeColor(colors::kTextBlue);
    label.setFontBold(bold);
  }
}

// The record fields in the order Tab and Enter walk them; the date buttons
// and the notes come after the window's own buttons.
void fraEmployee::setTabOrder() {
  std::vector<Control*> order = {&cboCategory, &txtName,      &txtIDType,     &txtID,       &txtSSN,
                                 &txtEmpID,    &txtDob,       &txtPhone,      &txtEmergency, &txtAddress,
                                 &chkWork,     &txtWorkType,  &txtWorkIssuer, &txtWorkNumber, &optSalary,
                                 &optHourly,   &txtTitle,     &txtRate,       &txtTitle2,   &txtRate2,
                                 &txtTitle3,   &txtRate3,     &cboStatus,     &cboDep};
  for (std::size_t i = 0; i < 5; ++i) {
    order.push_back(taxNames()[i]);
    order.push_back(taxPercents()[i]);
  }
  for (std::size_t i = 0; i < 5; ++i) {
    order.push_back(deductionNames()[i]);
    order.push_back(deductionAmounts()[i]);
  }
  order.insert(order.end(), {&cmdWorkExp, &cboCategory2, &lstEmployee, &cmdNew, &cmdViewAll, &cmdPrint,
                             &cmdDelete, &cmdCancel, &cmdAdd, &cmdExit, &cmdDOB, &cmdHireDate, &cmdHireEnd,
                             &txtNotes, &Option1, &Option2, &SSTab2});
  int index = 0;
  for (Control* c : order) c->setTabIndex(index++);
}

// The boxes of the fields the save asks for show their text blue and bold in
// 1024 x 768; the Employee ID box in both layouts.
void fraEmployee::markRequiredFields() {
  txtEmpID.setForeColor(colors::kTextBlue);
  txtEmpID.setFontBold(true);
  if (layout_ == Layout::Small) return;
  for (Control* c : std::initializer_list<Control*>{&cboCategory, &txtName, &txtIDType, &txtID, &txtSSN, &txtTitle,
                                                    &txtRate, &txtPhone, &txtAddress, &lblHireDate}) {
    c->setForeColor(colors::kTextBlue);
    c->setFontBold(true);
  }
  txtDob.setForeColor(kDarkBlue);
  txtDob.setFontBold(true);
  lblHireEnd.setFontBold(true);
}

}  // namespace kelvaro
