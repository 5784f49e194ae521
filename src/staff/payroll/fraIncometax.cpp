// fraIncometax: design and handlers.
#include "staff/payroll/fraIncometax.h"

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "core/place_controls.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "staff/payroll/fraPaycheck.h"
#include "staff/payroll/paycheck_figures.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro {

fraIncometax::fraIncometax() : Form("fraIncometax") {
  setCaption("Income Tax Withheld");
  move(0, 0, 5055 + 120, 4290 + 510);
  PlaceControls(nullptr, 0,
                {{&Label1, 1200, 240, 1335, 255},  {&lblStatus, 2640, 240, 1575, 255},
                 {&Label3, 1440, 600, 1095, 255},  {&lblAllowances, 2640, 600, 855, 285},
                 {&Label4, 1200, 1080, 1335, 255}, {&lblA, 2640, 1080, 1215, 255},
                 {&Label6, 480, 1440, 2055, 255},  {&txtB, 2640, 1440, 1215, 285},
                 {&Label5, 480, 1800, 2055, 255},  {&txtC, 2640, 1800, 855, 285},
                 {&Command1, 120, 2280, 2415, 255}, {&lblD, 2640, 2280, 1215, 255},
                 {&Label7, 120, 2760, 2055, 255},  {&Label2, 120, 2985, 4815, 600},
                 {&Shape1, 120, 3600, 4815, 615},  {&Command3, 480, 3720, 1095, 375},
                 {&Command2, 3600, 3720, 855, 375}});
  Line1.setPoints(240, 960, 4920, 960);
  Line2.setPoints(240, 2160, 4920, 2160);
  const struct {
    Label* label;
    const char* caption;
  } captions[] = {{&Label1, "Marital Status :"},  {&Label3, "Allowances :"}, {&Label4, "Gross Income :"},
                  {&Label6, "Amount to Subtract :"}, {&Label5, "% To Multiply Result By :"},
                  {&lblA, "0"}, {&lblD, "0"}, {&Label7, "U.S. Employers Only"}};
  for (const auto& c : captions) c.label->setCaption(c.caption);
  for (Label* l : {&Label1, &Label3, &Label4, &Label6, &Label5}) l->setAlignment(1);
  for (Label* box : {&lblStatus, &lblA, &lblD}) {
    box->setBorderStyle(1);
    box->setBackColor(colors::kWhite);
  }
  lblD.setFontBold(true);
  Command1.setCaption("Calculate Income Tax");
  Command1.setFontBold(true);
  Label7.setFontBold(true);
  Font underlined = Label7.font();
  underlined.underline = true;
  Label7.setFont(underlined);
  Label2.setCaption(
      "Refer to current year tax table, it can be obtained from the IRS website as; Publication 15a. (Employer's "
      "Supplimental Tax Guide.)");
  Label2.setWordWrap(true);
  txtB.setText("0");
  txtC.setText("0");
  for (const auto& [button, words] : {std::pair{&Command3, "Cancel"}, std::pair{&Command2, "OK"}}) {
    button->setStyle(1);
    button->setCaption(words);
    button->setBackColor(colors::kWhite);
  }
  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{&lblAllowances, &txtB, &txtC, &Command1, &Command2, &Command3})
    c->setTabIndex(tab++);

  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

void fraIncometax::Form_Load() {
  CentreOnScreen(*this);
  if (auto* paycheck = app()->forms().find<fraPaycheck>()) {
    lblStatus.setCaption(paycheck->paycheck().status);
    lblAllowances.setText(paycheck->paycheck().dependants);
    grossCents_ = paycheck->figures().gross;
    lblA.setCaption(CentsText(grossCents_));
  }
}

void fraIncometax::Command1_Click() {
  const std::optional<double> subtract = TypedNumber(txtB.text());
  const std::optional<double> percent = TypedNumber(txtC.text(), true);
  if (!subtract || !percent) {
    SayNotANumber(*app());
    return;
  }
  incomeTax_ = IncomeTaxCents(static_cast<double>(grossCents_) / 100.0, *subtract, *percent);
  lblD.setCaption(CentsText(*incomeTax_));
}

void fraIncometax::Command2_Click() {
  auto* paycheck = app()->forms().find<fraPaycheck>();
  if (paycheck) paycheck->takeIncomeTax(incomeTax_);
  unload();
  if (paycheck && paycheck->isLoaded()) paycheck->txtCheck.setFocus();
}

void fraIncometax::Command3_Click() { unload(); }

void fraIncometax::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
