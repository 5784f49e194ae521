// fraPref: the window's design (pages, controls, captions) and its events.
#include "shell/prefs/fraPref.h"

#include <string>
#include <vector>

#include "core/field_limits.h"
#include "core/place_controls.h"

namespace kelvaro {
namespace {

// Builds the preferences window in code: four tab pages with their frames and boxes, a bottom row
// of buttons, and the handlers of their events. The constructor runs it all in one pass, starting
// with layoutPages, whose pages the other layouts address by number: 0 company, 1 employee, 2
// connection, 3 sales. Fixed texts go through caption(), other controls through move() or
// PlaceControls, in twips. Start values are set along the way; stored settings are neither read
// nor written here.
constexpr Color kPaleYellow = Color::fromRgb(255, 255, 192);

}  // namespace

fraPref::fraPref() : Form("fraPref") {
  setCaption("Edit Preferences");
  move(0, 0, 9780, 9675);  // a client area of 9660 x 9165
  layoutPages();
  layoutCompany();
  layoutEmployee();
  layoutConnection();
  layoutSales();
  layoutBottom();
  // Bound after the layouts, so that no start value set there, such as Option3's, can run a
  // handler while later parts are still unbuilt.
  bindEvents();
  limitBoxes();
}

// The boxes whose text is stored take no more than its field holds; the
// invoice note is long text, the pay period and the money boxes are stored as
// numbers.
void fraPref::limitBoxes() {
  // Ties each box to a table and field by name, so a renamed column has to be renamed here too.
  // The area code belongs to tblCashdrawer, the rest to tblstatus; the currency field is the one
  // fraCurrency limits its own box to.
  LimitBoxesToFields({{txtName, "tblstatus", "name"},        {txtPhone, "tblstatus", "phone"},
                      {txtEmail, "tblstatus", "Email"},      {txtFax, "tblstatus", "fax"},
                      {txtURL, "tblstatus", "url"},          {txtTaxID, "tblstatus", "taxid"},
                      {cboCurrency, "tblstatus", "currency"}, {txtSalestax, "tblstatus", "salestax"},
                      {txtAreaCode, "tblCashdrawer", "Areacode"}});
  // Copies the pointers into a vector, so that groups of any length fit the one table below.
  const auto all = [](const auto& boxes) { return std::vector<TextBox*>(boxes.begin(), boxes.end()); };
  const struct {
    std::vector<TextBox*> boxes;
    const char* table;
    const char* field;
  } numbered[] = {{all(addressLines()), "tblstatus", "Address"},      {all(taxNames()), "tblstatus", "tax"},
                  {all(taxPercents()), "tblstatus", "p"},            {all(deductionNames()), "tblstatus", "FixedD"},
                  {all(deductionAmounts()), "tblstatus", "FixedA"}, {all(drawerCodes()), "tblCashdrawer", "C"}};
  for (const auto& n : numbered)
    for (std::size_t i = 0; i < n.boxes.size(); ++i) {
      // Columns count from 1, boxes from 0: the first tax name is limited by tax1, the third
      // percentage by p3. The order inside each array therefore decides which column a box answers
      // to.
      const std::string field = n.field + std::to_string(i + 1);
      LimitBoxesToFields({{*n.boxes[i], n.table, field.c_str()}});
    }
}

// Returns the new label so that a caller can alter it, as layoutCompany does to hide "Store". The
// current count serves as its index, so indexes follow the order of the calls: a caption inserted
// early shifts those after it.
Label& fraPref::caption(Control& container, int page, const char* text, int left, int top, int width,
                        int height) {
  Label& label = lblCaption.add(lblCaption.count());
  label.setCaption(text);
  label.setWordWrap(true);
  // On the tab, top counts from the start of the page area, so kTabPageTop is added; inside a
  // frame it is taken as it stands.
  label.move(left, top + (&container == &SSTab1 ? kTabPageTop : 0), width, height);
  label.setContainer(&container, page);
  return label;
}

// The page count of four is repeated in both text arrays, both loops, setTabs and bindEvents. A
// fifth page means changing them together, along with pageButtons().
void fraPref::layoutPages() {
  const char* captions[] = {"Company Info.", "Employee Mgr", "Connections", "POS Settings"};
  for (int i = 0; i < 4; ++i) {
    CommandButton* b = pageButtons()[static_cast<std::size_t>(i)];
    b->setCaption(captions[i]);
    b->setStyle(1);
    b->setBackColor(colors::kWhite);
    // A step of 2370 leaves 120 between buttons: they start at 120, 2490, 4860 and 7230, and the
    // last ends at 9480, within the client width of 9660.
    b->move(120 + i * 2370, 60, 2250, 660);  // a finger's height at 800 x 600 too
  }
  SSTab1.setTabs(4);
  const char* pages[] = {"Company Info.", "Employee Mgt. Settings", "Connection", "Sales / Printer Settings"};
  // The tab headers are not shown: the page buttons are the only way between
  // pages, so their colours always mark the page shown.
  for (int i = 0; i < 4; ++i) {
    SSTab1.setTabCaption(i, pages[i]);
    SSTab1.setTabVisible(i, false);
  }
  // Starts 60 below the page buttons (60 + 660 = 720) and ends at 8160, 60 above the level frame
  // of layoutBottom. A new height has to respect both.
  SSTab1.move(120, 780, 9420, 7380);
}

void fraPref::layoutCompany() {
  // The name, which a first day types, is a finger's 40 px tall (660 twips,
  // also where the window is drawn smaller); the rows below it make way.
  constexpr int kBelow = 405;
  caption(SSTab1, 0, "Company Name :", 240, 562, 1800);
  // The name box covers 360 to 1020, so a row at 780 would run into it; at 780 + 405 = 1185 it
  // clears it. A row's caption and box need the same shift to stay level.
  caption(SSTab1, 0, "Tax ID No.", 240, 780 + kBelow, 1800);
  caption(SSTab1, 0, "Local Area Code", 240, 1200 + kBelow, 1800);
  caption(SSTab1, 0, "* Used For Phone Search.", 3480, 1200 + kBelow, 3000);
  caption(SSTab1, 0, "Phone No.", 240, 1620 + kBelow, 1800);
  caption(SSTab1, 0, "Fax No.", 240, 2040 + kBelow, 1800);
  caption(SSTab1, 0, "E-mail :", 240, 2460 + kBelow, 1800);
  caption(SSTab1, 0, "Website :", 240, 2880 + kBelow, 1800);
  // Hidden together with txtStore: both lie over the right part of the name box, which spans 2160
  // to 9120, and need another place before they can be shown.
  caption(SSTab1, 0, "Store", 6480, 360, 600).setVisible(false);
  PlaceControls(&SSTab1, 0,
        {{&txtName, 2160, 360, 6960, 660}, {&txtTaxID, 2160, 780 + kBelow, 3000, 285},
         {&txtAreaCode, 2160, 1200 + kBelow, 1200, 285}, {&txtPhone, 2160, 1620 + kBelow, 3000, 285},
         {&txtFax, 2160, 2040 + kBelow, 3000, 285}, {&txtEmail, 2160, 2460 + kBelow, 6960, 285},
         {&txtURL, 2160, 2880 + kBelow, 6960, 285}, {&fraAddress, 240, 3360 + kBelow, 8880, 2160},
         {&txtAddress, 2160, 5640 + kBelow, 6960, 285}, {&txtStore, 7200, 360, 1920, 285}});
  txtAddress.setVisible(false);
  txtStore.setVisible(false);
  const char* lines[] = {"Address 1 :", "Address 2 :", "Address 3 :", "Address 4 :"};
  // Positions are relative to the frame: the fourth row starts at 240 + 3 * 450 = 1590 and ends at
  // 1875, within the frame's height of 2160.
  for (int i = 0; i < 4; ++i) {
    caption(fraAddress, 0, lines[i], 120, 240 + i * 450, 1680);
    TextBox* box = addressLines()[static_cast<std::size_t>(i)];
    box->move(1920, 240 + i * 450, 6720, 285);
    box->setContainer(&fraAddress);
  }
}

void fraPref::layoutEmployee() {
  caption(SSTab1, 1, "Employee Pay Settings", 240, 240, 4000);
  PlaceControls(&SSTab1, 1, {{&fraTaxes, 240, 600, 8880, 3000}, {&fraWeek, 240, 3720, 4320, 1800},
                     {&fraDelivery, 4680, 3720, 4440, 3000}});
  fraTaxes.setCaption("Taxes And Fixed Deductions");
  fraWeek.setCaption("Pay Period in Hours ");
  fraDelivery.setCaption("Delivery Driver / Server / Cashier Settings");
  const char* headings[] = {"Tax / Deduction", "%", "Fixed Deductions", "Amount"};
  const int columns[] = {120, 3000, 4320, 7200};
  const int widths[] = {2760, 1200, 2760, 1440};
  for (int c = 0; c < 4; ++c) caption(fraTaxes, 0, headings[c], columns[c], 240, widths[c]);
  // Column c of the grid goes with entry c of headings, columns and widths, so a reordering has to
  // touch all four.
  const std::array<std::array<TextBox*, 5>, 4> grid = {taxNames(), taxPercents(), deductionNames(), deductionAmounts()};
  for (std::size_t c = 0; c < 4; ++c)
    for (std::size_t r = 0; r < 5; ++r) {
      // The fifth row starts at 540 + 4 * 330 = 1860 and ends at 2145, just above the note at
      // 2220; a sixth would cover the note.
      grid[c][r]->move(columns[c], 540 + static_cast<int>(r) * 330, widths[c], 285);
      grid[c][r]->setContainer(&fraTaxes);
    }
  const char* taxes[] = {"FICA Tax", "Social Security Tax", "Medicare Tax", "State Tax", "County Tax"};
  for (std::size_t i = 0; i < 5; ++i) taxNames()[i]->setText(taxes[i]);
  caption(fraTaxes, 0,
          "NOTE : Percentages of taxes i.e. U.S. Taxes, should be based on the current year tax schedule table and "
          "should correctly  match the number of dependants claimed by the employee.",
          120, 2220, 8640, 675);
  // These two boxes stay hidden and get no position here, yet are filled below: reading them gives
  // "Single" and "1" until other code sets them.
  for (ComboBox* box : {&cboStatus, &cboDep}) {
    box->setContainer(&fraTaxes);
    box->setVisible(false);
  }
  for (const char* s : {"Single", "Married"}) cboStatus.addItem(s);
  cboStatus.setText("Single");
  for (int i = 0; i <= 10; ++i) cboDep.addItem(std::to_string(i));
  cboDep.setText("1");

  txtWeek.setText("40");
  PlaceControls(&fraWeek, 0, {{&txtWeek, 120, 300, 1200, 285}, {&Check7, 1440, 300, 2760, 285}});
  Check7.setCaption("Do Not Pay Overtime Hours");
  caption(fraWeek, 0,
          " Time exceeding pay period  is considered Overtime and is calculated as 1 1/2 * Regular pay for Hourly "
          "Employees",
          120, 720, 4080, 960);

  caption(fraDelivery, 0, "Deductable Cash Amount Per Delivery (Gas /Mileage Compensation) :", 120, 300, 3000, 660);
  caption(fraDelivery, 0, "Delivery Charge :", 120, 1860, 3000);
  caption(fraDelivery, 0, "Starting Bank (Driver/Cashier/Server) :", 120, 2400, 3000, 480);
  PlaceControls(&fraDelivery, 0,
        {{&txtMileage, 3240, 300, 1080, 285}, {&Option6, 120, 1080, 2400, 285}, {&Option7, 120, 1440, 2400, 285},
         {&txtDCharge, 3240, 1860, 1080, 285}, {&txtStartBank, 3240, 2400, 1080, 285}});
  Option6.setCaption("Show Shipping Charge");
  Option7.setCaption("Show Delivery Charge");
}

void fraPref::layoutConnection() {
  caption(SSTab1, 2, "Current Database Path :", 240, 360, 4000);
  caption(SSTab1, 2, "Last Failed Database Path :", 240, 1560, 4000);
  PlaceControls(&SSTab1, 2,
        {{&lblPath, 240, 660, 8880, 720}, {&lblLostPath, 240, 1860, 8880, 720},
         // The buttons and the terminal types a finger's 40 px tall where the
         // window is drawn smaller (800 x 600).
         {&Command4, 240, 2760, 1800, 660}, {&cmdDefault, 2160, 2760, 1800, 660},
         {&Command5, 4080, 2760, 1800, 660}, {&cmdDeleteCon, 6000, 2760, 1800, 660},
         {&fraTerminal, 240, 3540, 4440, 2400}, {&cmdCleanup, 240, 6060, 2400, 660}});
  for (Label* path : {&lblPath, &lblLostPath}) {
    path->setBackColor(colors::kWhite);
    path->setWordWrap(true);
  }
  Command4.setCaption("Browse . . ");
  cmdDefault.setCaption("Default Database");
  Command5.setCaption("Re-Connect");
  cmdDeleteCon.setCaption("Delete");
  cmdCleanup.setCaption("Database Clean Up");
  fraTerminal.setCaption("Select Terminal Type");
  // Three rows of 660 without gaps run from 300 to 2280 in a frame 2400 high. A fourth type needs
  // a taller frame, and cmdCleanup, 120 below it, has to move down.
  PlaceControls(&fraTerminal, 0, {{&Option3, 240, 300, 3000, 660}, {&Option4, 240, 960, 3000, 660},
                          {&Option5, 240, 1620, 3000, 660}});
  Option3.setCaption("Main Terminal");
  Option4.setCaption("Clock-IN Terminal");
  Option5.setCaption("Sales Terminal");
  Option3.setValue(true);
  caption(SSTab1, 2,
          "NOTE : When Clock-IN Terminal is selected ALL edit and report windows will be locked except for the "
          "Clock-In window and the Preferrences.",
          4920, 3660, 4200, 1200);
}

void fraPref::layoutSales() {
  caption(SSTab1, 3, "TYPE OF BUSINESS", 240, 240, 2400);
  caption(SSTab1, 3, "Sale Receipt Message", 240, 1560, 2400);
  caption(SSTab1, 3, "Currency Symbol :", 4920, 240, 1800);
  caption(SSTab1, 3, "Sales Tax (%)", 4920, 600, 1800);
  caption(SSTab1, 3, "Inventory Restocking Fee (%)", 4920, 960, 2400);
  caption(SSTab1, 3, "Cash Drawer Open Code", 240, 3000, 2400);
  caption(SSTab1, 3, "Example of drawer connected to Epson printer ; 27,112,0,48", 240, 3660, 4680, 285);
  caption(SSTab1, 3, "Select Main Printer", 4920, 3000, 2400);
  caption(SSTab1, 3, "Select Receipt Printer", 4920, 3720, 2400);
  caption(SSTab1, 3, "Select Kitchen Printer", 4920, 4680, 2400);
  caption(SSTab1, 3, "Please Note", 240, 5640, 2400);
  caption(SSTab1, 3,
          "Rename receipt printers to either 'Receipt' for the sales receipt or 'Kitchen Printer' for the kitchen "
          "ticket printer or 'Defalt' for Default printer for easy identification. The default printer should be "
          "a regular injet or laser printer capable of printing 8 * 11 sheet paper.",
          240, 5880, 8880, 720);
  caption(SSTab1, 3, "NOTE : SHUT DOWN PROGRAM AND RESTART AGAIN FOR PRINTER SETTINGS TO TAKE EFFECT.", 240, 6660,
          8880);
  // "Enable On-Screen Number Pad", ticked by touch on a first day, is a
  // finger's 40 px tall, also in the window shrunk onto an 800 x 600 screen.
  PlaceControls(&SSTab1, 3,
        {{&fraBusiness, 240, 480, 2400, 600}, {&Check8, 240, 1140, 4440, 285},
         {&txtInvoiceNote, 240, 1860, 4440, 1020}, {&cboCurrency, 7440, 240, 1200, 315},
         {&txtSalestax, 7440, 600, 1200, 285}, {&txtRestocking, 7440, 960, 1200, 285},
         {&Check3, 4920, 1320, 4200, 660}, {&Check2, 4920, 2040, 4200, 285}, {&Check4, 4920, 2340, 4200, 285},
         {&Check1, 4920, 2640, 4200, 285}, {&chkCashdrawer, 240, 4020, 4440, 285},
         {&cboMain, 4920, 3300, 4200, 315}, {&cboReceipt, 4920, 4020, 4200, 315}, {&Check5, 4920, 4380, 2400, 285},
         {&cboKitchen, 4920, 4980, 4200, 315}, {&Check6, 4920, 5340, 2400, 285}});
  PlaceControls(&fraBusiness, 0, {{&optRestaurant, 60, 60, 1500, 240}, {&optRetail, 60, 300, 1500, 240}});
  optRestaurant.setCaption("RESTAURANT");
  optRetail.setCaption("RETAIL");
  Check8.setCaption("Allow Switching in POS Screen");
  txtInvoiceNote.setMultiLine(true);
  cboCurrency.setText("$");
  Check3.setCaption("Enable On-Screen Number Pad");
  Check2.setCaption("Require Password on Startup and Shutdown");
  Check4.setCaption("Print Sales Receipts Using Actual Receipt Printer");
  Check1.setCaption("Launch Clock IN/Out Window on Startup.");
  // Keeps its place and caption but is not shown, which leaves the strip from 2640 to 2925 blank.
  Check1.setVisible(false);
  chkCashdrawer.setCaption("Open cash drawer using reciept printer");
  for (std::size_t i = 0; i < 5; ++i) {
    // The boxes run from 240 to 3720 in array order, which is also the order of the columns C1, C2
    // and so on in limitBoxes.
    PlaceControls(&SSTab1, 3, {{drawerCodes()[i], 240 + static_cast<int>(i) * 720, 3300, 600, 285}});
  }
  // Check5 goes with the receipt printer and Check6 with the kitchen printer. Their captions are
  // alike; only the place, 360 below the combo box, tells them apart.
  Check5.setCaption("Use Main Printer");
  Check6.setCaption("Use Main Printer");
}

void fraPref::layoutBottom() {
  Command2.setStyle(1);
  Command2.setCaption("Cancel");
  // The row a finger works: every button and both levels at least 40 px
  // tall where the window is drawn smaller (800 x 600), the levels side by
  // side.
  Command2.move(240, 8280, 1215, 660);
  // The frame starts 60 above the buttons and its options 60 down inside it, so all of them stand
  // level at 8280.
  fraLevel.move(1575, 8220, 3720, 780);
  PlaceControls(&fraLevel, 0, {{&Option1, 60, 60, 1740, 660}, {&Option2, 1860, 60, 1740, 660}});
  Option1.setCaption("Upper Level");
  Option2.setCaption("Lower Level");
  // The start choice is the lower level, whereas fraPasswd stands at Level::Upper until showLevel
  // is called. Opened without this choice passed on, it would set the upper-level password while
  // this window shows the lower.
  Option2.setValue(true);
  Command3.setStyle(1);
  Command3.setCaption("Set / Edit Password");
  Command3.move(5415, 8280, 2040, 660);
  Command1.setStyle(1);
  Command1.setCaption("Save | Close");
  Command1.setBackColor(kPaleYellow);
  // Ends at 7575 + 1965 = 9540, flush with the right edge of the tab (120 + 9420). Neighbours in
  // this row are 120 apart.
  Command1.move(7575, 8280, 1965, 660);
}

void fraPref::bindEvents() {
  // The index is captured by value, because the loop variable is gone by the time a button is
  // clicked.
  for (int i = 0; i < 4; ++i) pageButtons()[static_cast<std::size_t>(i)]->onClick = [this, i] { pageButton_Click(i); };
  // The role handed on is a fixed word, not the caption: "Clock-IN" against "Clock-IN Terminal".
  // Rewording a caption leaves the role as it is.
  Option3.onClick = [this] { roleOption_Click(Option3, "Main"); };
  Option4.onClick = [this] { roleOption_Click(Option4, "Clock-IN"); };
  Option5.onClick = [this] { roleOption_Click(Option5, "Sales"); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  cmdDefault.onClick = [this] { cmdDefault_Click(); };
  cmdDeleteCon.onClick = [this] { cmdDeleteCon_Click(); };
  cmdCleanup.onClick = [this] { cmdCleanup_Click(); };
  // Of the check boxes only Check5, Check6 and Check7 get a click handler here, and of the combo
  // boxes only cboReceipt a change handler.
  Check5.onClick = [this] { Check5_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  Check7.onClick = [this] { Check7_Click(); };
  cboReceipt.onChange = [this] { cboReceipt_Change(); };
}

}  // namespace kelvaro
