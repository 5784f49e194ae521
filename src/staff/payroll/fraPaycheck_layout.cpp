// fraPaycheck: the design.
#include "staff/payroll/fraPaycheck.h"

#include "core/field_limits.h"
#include "core/place_controls.h"

namespace kelvaro {

// Builds the paycheck window in its empty state and connects its buttons to the handlers.
// layoutControls places and dresses the controls first, drawing the labels from the default
// paycheck, and the click handlers are attached after that. The visible buttons, the hidden ones
// pressed from other windows and the clickable Label10 caption are wired alike, each to its own
// method, while Cancel and Exit both just unload the form. Each lambda holds this, so the form
// must stay at the address where it was built. No employee or database is touched here.
fraPaycheck::fraPaycheck() : Form("fraPaycheck") {
  setCaption("PayCheck :");
  layoutControls();
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  cmdGross.onClick = [this] { cmdGross_Click(); };
  cmdTotal.onClick = [this] { cmdTotal_Click(); };
  cmdIncomeTax.onClick = [this] { cmdIncomeTax_Click(); };
  cmdCalc.onClick = [this] { cmdCalc_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  cmdGo.onClick = [this] { cmdGo_Click(); };
  Label10.onClick = [this] { Label10_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdCancel.onClick = [this] { unload(); };
  cmdExit.onClick = [this] { unload(); };
}

// Runs once, from the constructor. Positions come first, then captions and starting values, then
// looks, keys and tab order.
void fraPaycheck::layoutControls() {
  // The window is 9840 by 7590. The lowest and widest block, Frame3, ends at 120 + 9480 = 9600
  // across and 6120 + 855 = 6975 down, so both sums must stay inside if it grows.
  move(0, 0, 9720 + 120, 7080 + 510);
  // The right column: captions, hours and the amounts at the right edge.
  constexpr int kCaption = 4800, kHours = 6480, kAmount = 8160, kAmountWidth = 1320;
  // Each entry is left, top, width, height, and nullptr places it on the form itself. Rows in the
  // right column are 330 apart. A tax name ends at 4800 + 3240 = 8040, which leaves 120 before the
  // amounts at 8160. A new row means moving everything below it, down to Frame3.
  PlaceControls(nullptr, 0,
                {{&lblName, 240, 240, 4320, 315},
                 {&Label2, 4800, 270, 1000, 255},
                 {&lblStart, 5880, 240, 1440, 315},
                 {&Label4, 7380, 270, 360, 255},
                 {&lblEnd, 7800, 240, 1440, 315},
                 {&Frame1, 240, 720, 4320, 2115},
                 {&Frame2, 240, 2940, 4320, 2355},
                 {&Label9, kCaption, 780, 1560, 255},
                 {&lblSubtotalR, kHours, 780, 1200, 255},
                 {&lblPayR, kAmount, 780, kAmountWidth, 255},
                 {&Label14, kCaption, 1110, 1560, 255},
                 {&lblSubtotalOT, kHours, 1110, 1200, 255},
                 {&lblPayOT, kAmount, 1110, kAmountWidth, 255},
                 {&Label6, kCaption, 1440, 1560, 255},
                 {&lblSubTotal, kHours, 1440, 1200, 255},
                 {&lblPay, kAmount, 1440, kAmountWidth, 255},
                 {&Label13, 6000, 1800, 2040, 255},
                 {&txtTip, kAmount, 1770, kAmountWidth, 285},
                 {&cmdGross, 6360, 2160, 1680, 315},
                 {&lblGross, kAmount, 2190, kAmountWidth, 255},
                 {&Label11, kCaption, 2580, 3000, 255},
                 {&cmdIncomeTax, 5760, 2880, 2280, 315},
                 {&txt6, kAmount, 2895, kAmountWidth, 285},
                 {&lblTax1, kCaption, 3270, 3240, 255},
                 {&lblP1, kAmount, 3270, kAmountWidth, 255},
                 {&lblTax2, kCaption, 3600, 3240, 255},
                 {&lblP2, kAmount, 3600, kAmountWidth, 255},
                 {&lblTax3, kCaption, 3930, 3240, 255},
                 {&lblP3, kAmount, 3930, kAmountWidth, 255},
                 {&lblTax4, kCaption, 4260, 3240, 255},
                 {&lblP4, kAmount, 4260, kAmountWidth, 255},
                 {&lblTax5, kCaption, 4590, 3240, 255},
                 {&lblP5, kAmount, 4590, kAmountWidth, 255},
                 {&Label20, kCaption, 4920, 3240, 255},
                 {&lblFTotal, kAmount, 4920, kAmountWidth, 255},
                 {&lblCorrection, 240, 5400, 5640, 660},
                 {&cmdCalc, 6360, 5280, 1680, 315},
                 {&Label3, 7560, 5310, 120, 255},
                 {&lblTotal, kAmount, 5310, kAmountWidth, 255},
                 {&Label10, 6000, 5730, 2040, 255},
                 {&txtCheck, kAmount, 5700, kAmountWidth, 285},
                 {&Frame3, 120, 6120, 9480, 855},
                 {&cmdRefresh, 120, 60, 900, 255},
                 {&cmdGo, 1080, 60, 900, 255},
                 {&cmdTotal, 2040, 60, 900, 255},
                 {&lblCheck, 3000, 60, 900, 255}});
  // Positions here count from the frame's own corner, not the form's. Rows are 360 apart, and the
  // last ends at 1680 + 255 = 1935 within the frame's height of 2115.
  PlaceControls(&Frame1, 0,
                {{&Label19, 120, 240, 1560, 255},
                 {&lblEmpID, 1800, 240, 2280, 255},
                 {&Label12, 120, 600, 1560, 255},
                 {&lblDep, 1800, 600, 2280, 255},
                 {&Label5, 120, 960, 1560, 255},
                 {&lblStatus, 1800, 960, 2280, 255},
                 {&Label8, 120, 1320, 1560, 255},
                 {&lblPType, 1800, 1320, 2280, 255},
                 {&Label7, 120, 1680, 1560, 255},
                 {&lblRate, 1800, 1680, 2280, 255}});
  // Five name and amount pairs, matching the five slots of fixedNames() and fixedAmounts(). The
  // fifth ends at 1920 + 255 = 2175 of 2355, so a sixth row would not fit without a taller frame.
  PlaceControls(&Frame2, 0,
                {{&Label18, 120, 240, 4080, 255},
                 {&lblFD1, 120, 600, 2640, 255},
                 {&lblFA1, 2880, 600, 1320, 255},
                 {&lblFD2, 120, 930, 2640, 255},
                 {&lblFA2, 2880, 930, 1320, 255},
                 {&lblFD3, 120, 1260, 2640, 255},
                 {&lblFA3, 2880, 1260, 1320, 255},
                 {&lblFD4, 120, 1590, 2640, 255},
                 {&lblFA4, 2880, 1590, 1320, 255},
                 {&lblFD5, 120, 1920, 2640, 255},
                 {&lblFA5, 2880, 1920, 1320, 255}});
  PlaceControls(&Frame3, 0,
                {{&cmdPrint, 240, 180, 1335, 495},
                 {&cmdDelete, 2040, 180, 1335, 495},
                 {&cmdCancel, 3840, 180, 1335, 495},
                 {&cmdOk, 5880, 180, 1335, 495},
                 {&cmdExit, 7800, 180, 1335, 495}});

  // Only wording that stays the same for every paycheck belongs in this table. Labels that show
  // the paycheck's values get their text from draw() instead.
  const struct {
    Label* label;
    const char* caption;
  } captions[] = {{&Label2, "Pay Period"},   {&Label4, "To"},
                  {&Label19, "Employee ID :"}, {&Label12, "Allowances :"},
                  {&Label5, "Status :"},     {&Label8, "Pay Type :"},
                  {&Label7, "Pay Rate :"},   {&Label9, "Regular Time :"},
                  {&Label14, "OverTime :"},  {&Label6, "Total :"},
                  {&Label13, "Total Tips :"}, {&Label11, "Taxes / Deductions"},
                  {&Label18, "Fixed Deductions"}, {&Label20, "Total Fixed Deductions :"},
                  {&Label10, "Check Number :"}, {&lblCheck, "Check"}};
  for (const auto& c : captions) c.label->setCaption(c.caption);
  // Members are initialised before the constructor's body runs, so paycheck_ already holds its
  // defaults: no employee and "0" for every amount.
  draw();  // the paycheck's labels as the design's paycheck shows them
  // The tips and the income tax are typed, not part of Paycheck, so draw()'s source has no value
  // for them and they get their zeros here.
  txtTip.setText("0");
  txt6.setText("0");
  // Hours, amounts, tax and deduction names and the captions before values
  // right-aligned; the name and the period centred.
  for (Label* right : {&Label9, &lblSubtotalR, &lblPayR, &Label14, &lblSubtotalOT, &lblPayOT, &Label6, &lblSubTotal,
                       &lblPay, &Label13, &lblGross, &lblTax1, &lblTax2, &lblTax3, &lblTax4, &lblTax5, &lblP1,
                       &lblP2, &lblP3, &lblP4, &lblP5, &Label20, &lblFTotal, &lblTotal, &Label10, &Label19,
                       &Label12, &Label5, &Label8, &Label7, &lblFD1, &lblFD2, &lblFD3, &lblFD4, &lblFD5, &lblFA1,
                       &lblFA2, &lblFA3, &lblFA4, &lblFA5})
    right->setAlignment(1);
  // With a border and white ground these look like boxes, but they are labels and cannot be typed
  // in.
  for (Label* centred : {&lblName, &lblStart, &lblEnd}) {
    centred->setAlignment(2);
    centred->setBorderStyle(1);
    centred->setBackColor(colors::kWhite);
  }
  for (TextBox* box : {&txtTip, &txt6, &txtCheck}) box->setAlignment(1);
  LimitBoxesToFields({{txtCheck, "tblpaycheck", "Check"}});  // the tip and the other amount are numbers
  lblName.setFontBold(true);
  lblCorrection.setForeColor(Color::fromRgb(192, 0, 0));
  lblCorrection.setWordWrap(true);
  // Nothing has been handed over while the form is being built, so there are no shifts to warn
  // about yet.
  lblCorrection.setVisible(false);
  for (Label* bold : {&Label11, &Label18, &lblGross, &lblTotal}) bold->setFontBold(true);
  cmdGross.setCaption("GROSS PAY");
  cmdIncomeTax.setCaption("Income Tax Withheld");
  cmdCalc.setCaption("Calculate Total ");
  // Picture buttons: the words of their pictures.
  for (const auto& [button, words] :
       {std::pair{&cmdPrint, "Print"}, std::pair{&cmdDelete, "Delete"}, std::pair{&cmdCancel, "Cancel"},
        std::pair{&cmdOk, "Save"}, std::pair{&cmdExit, "Exit"}}) {
    button->setStyle(1);
    // "Save" agrees with okMode_, which starts as OkMode::Save. The caption tells the user which
    // mode OK is in, so the two must change together, through showOkMode.
    button->setCaption(words);
    button->setBackColor(colors::kWhite);
  }
  // Enter in a text box counts as pressing Save, and Escape as pressing Cancel, which unloads the
  // form.
  cmdOk.setDefault(true);
  cmdCancel.setCancel(true);
  cmdRefresh.setCaption("Refresh");
  cmdGo.setCaption("Go");
  cmdTotal.setCaption("Total On Paycheck");
  // These four sit at top 60 and reach down to 315, over lblName, which starts at 240. Made
  // visible, they would overlap the employee's name. The list's type is spelled out because it
  // mixes button and label pointers.
  for (Control* hidden : std::initializer_list<Control*>{&cmdRefresh, &cmdGo, &cmdTotal, &lblCheck})
    hidden->setVisible(false);
  int tab = 0;
  // The order of this list is the tab order, and it does not follow the screen: cmdPrint gets 0,
  // txtCheck 1 and cmdExit 10. To change the order, move an entry; the numbers follow.
  for (Control* c : std::initializer_list<Control*>{&cmdPrint, &txtCheck, &cmdOk, &cmdCancel, &cmdDelete,
                                                    &cmdIncomeTax, &txt6, &txtTip, &cmdGross, &cmdCalc, &cmdExit})
    c->setTabIndex(tab++);
}

}  // namespace kelvaro
