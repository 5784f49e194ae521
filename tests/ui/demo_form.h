// The demonstration form: one control of every kind, each with a small
// handler that writes to the status line. `kelvaro` shows it until the
// system's start-up window exists; the front end's tests render it.
#pragma once

#include <string>

#include "platform/app/app.h"
#include "platform/forms/forms.h"
#include "platform/value/format.h"

namespace kelvaro::ui {

// Builds a window from fixed coordinates and sample data, then makes most of its controls report
// their events through lblStatus. The constructor runs design() before bindEvents(), so values set
// during layout reach no handler and the status line still reads "Ready" when the form first
// appears. After that, control passes from a control's event to its lambda, which reads the
// control's current state and writes a caption. A few handlers change another control instead:
// updQty drives lblQty and prgLoad, and tmrClock drives lblClock. chkKeepOpen has no lasting
// effect until the form is asked to close.
class DemoForm : public Form {
 public:
  static constexpr const char* kName = "frmDemo";

  // The Form base is complete before the control members register with it through this, and all of
  // them exist before the body runs, so design() may touch any control.
  DemoForm() : Form(kName) {
    setCaption("Kelvaro - every control of the front end");
    move(0, 0, 9600, 7650);
    design();
    bindEvents();
  }

  Label lblTitle{this, "lblTitle"};
  Label lblClock{this, "lblClock"};
  CommandButton cmdOK{this, "cmdOK"};
  CommandButton cmdColor{this, "cmdColor"};
  CommandButton cmdAsk{this, "cmdAsk"};
  TextBox txtName{this, "txtName"};
  TextBox txtPin{this, "txtPin"};
  CheckBox chkKeepOpen{this, "chkKeepOpen"};
  Frame fraSize{this, "fraSize"};
  ControlArray<OptionButton> optSize{this, "optSize", 2};
  ComboBox cboType{this, "cboType"};
  ListBox lstItems{this, "lstItems"};
  Grid flxOrders{this, "flxOrders"};
  TabControl tabPages{this, "tabPages"};
  Label lblOrderPage{this, "lblOrderPage"};
  TextBox txtNotes{this, "txtNotes"};
  Calendar calDate{this, "calDate"};
  UpDown updQty{this, "updQty"};
  Label lblQty{this, "lblQty"};
  ProgressBar prgLoad{this, "prgLoad"};
  PictureBox picLogo{this, "picLogo"};
  Image imgLogo{this, "imgLogo"};
  Shape shpMark{this, "shpMark"};
  Line linRule{this, "linRule"};
  Label lblStatus{this, "lblStatus"};
  Timer tmrClock{this, "tmrClock"};
  Menu mnuFile{this, "mnuFile"};
  Menu mnuFileAbout{this, "mnuFileAbout"};
  Menu mnuFileSep{this, "mnuFileSep"};
  Menu mnuFileExit{this, "mnuFileExit"};
  Menu mnuView{this, "mnuView"};
  Menu mnuViewBold{this, "mnuViewBold"};

  int clicks = 0;   // presses of cmdOK
  int ticks = 0;    // Timer events of tmrClock

 protected:
  // Sets cancel only while the box is checked and otherwise leaves it as received. The second
  // argument is ignored, so a close is refused whatever its cause.
  void Form_QueryUnload(int& cancel, int) override {
    if (chkKeepOpen.value() != 1) return;
    cancel = 1;
    lblStatus.setCaption("The window stays open");
  }

 private:
  void design() {
    lblTitle.move(120, 120, 5000, 300);
    lblTitle.setCaption("Every control kind of the front end");
    lblTitle.setFontBold(true);
    lblClock.move(6360, 120, 3000, 300);
    lblClock.setAlignment(1);

    cmdOK.move(120, 480, 980, 480);
    cmdOK.setCaption("&Press");
    cmdOK.setDefault(true);
    cmdColor.move(1190, 480, 980, 480);
    cmdColor.setCaption("&Colour");
    cmdColor.setStyle(1);
    // The click handler compares against this same value. If only one of the two were changed, the
    // first click would set 0x80C0FF instead of moving on to 0x90EE90.
    cmdColor.setBackColor(Color(0x80C0FF));
    cmdAsk.move(2260, 480, 980, 480);
    cmdAsk.setCaption("&Ask");

    txtName.move(120, 1080, 3120, 315);
    txtName.setText("Type here");
    txtPin.move(120, 1455, 1500, 315);
    txtPin.setPasswordChar("*");
    txtPin.setMaxLength(4);
    chkKeepOpen.move(120, 1860, 3120, 300);
    chkKeepOpen.setCaption("&Keep the window open");

    fraSize.move(120, 2220, 3120, 720);
    fraSize.setCaption("Size");
    for (int i : {0, 1}) {
      // Positions are meant within the frame: the second button starts at 120 + 1500 = 1620 and
      // ends at 2920, inside the frame's width of 3120.
      optSize(i).setContainer(&fraSize);
      optSize(i).move(120 + i * 1500, 300, 1300, 300);
      optSize(i).setCaption(i == 0 ? "Small" : "Large");
    }
    optSize(0).setValue(true);

    cboType.move(120, 3060, 3120, 315);
    cboType.setStyle(2);
    for (const char* type : {"Dine In", "Pick Up", "Delivery"}) cboType.addItem(type);
    // Needs the items added above; index 0 selects "Dine In".
    cboType.setListIndex(0);
    lstItems.move(120, 3480, 3120, 1500);
    lstItems.setSorted(true);
    for (const char* item : {"Burger", "Fries", "Pizza", "Salad", "Soda"}) lstItems.addItem(item);

    flxOrders.move(3480, 480, 5880, 1800);
    flxOrders.setCols(3);
    // Leaves just row 0 for the headings. The addItem calls below append after it, so Burger
    // becomes row 1 and Soda row 4.
    flxOrders.setRows(1);
    flxOrders.setFixedCols(0);
    const char* headings[] = {"Item", "Qty", "Price"};
    const int widths[] = {2700, 1200, 1500};
    for (int c = 0; c < 3; ++c) {
      flxOrders.setTextMatrix(0, c, headings[c]);
      flxOrders.setColWidth(c, widths[c]);
    }
    // Tabs separate the cells, so "Burger\t2\t7.50" fills columns 0 to 2 in heading order.
    for (const char* row : {"Burger\t2\t7.50", "Fries\t1\t2.25", "Pizza\t1\t11.00", "Soda\t3\t4.50"}) {
      flxOrders.addItem(row);
    }

    tabPages.move(3480, 2400, 2760, 1800);
    tabPages.setTabs(2);
    tabPages.setTabCaption(0, "&Order");
    tabPages.setTabCaption(1, "&Notes");
    // The second argument is the page, counted from 0. This label and txtNotes share the position
    // 120, 480 without colliding because they sit on different pages.
    lblOrderPage.setContainer(&tabPages, 0);
    lblOrderPage.move(120, 480, 2500, 600);
    lblOrderPage.setCaption("Controls on the first page");
    txtNotes.setContainer(&tabPages, 1);
    txtNotes.move(120, 480, 2500, 1140);
    txtNotes.setMultiLine(true);
    txtNotes.setText("Notes on the\r\nsecond page");

    calDate.move(6360, 2400, 3000, 2400);
    // The number counts days, with the time of day as its fraction, so .0 means midnight.
    calDate.setValue(DateTime{46373.0});  // 12/17/2026

    updQty.move(3480, 4320, 255, 600);
    updQty.setMax(10);
    // No onChange handler is bound yet, so the "Qty 3" caption and the bar's 30 below are set by
    // hand. They must match what the handler would produce for 3.
    updQty.setValue(3);
    lblQty.move(3840, 4440, 1000, 300);
    lblQty.setCaption("Qty 3");
    prgLoad.move(3480, 5040, 2760, 300);
    prgLoad.setValue(30);

    picLogo.move(4920, 4320, 1320, 600);
    picLogo.setBackColor(Color(0xFFF2CC));
    imgLogo.move(6360, 4920, 1300, 900);
    imgLogo.setStretch(true);
    shpMark.move(7800, 4920, 1560, 900);
    shpMark.setShape(2);
    shpMark.setFillStyle(0);
    shpMark.setFillColor(Color(0xFFB347));
    shpMark.setBorderWidth(2);
    linRule.setPoints(120, 5520, 6240, 5520);
    linRule.setBorderColor(Color(0x808080));

    lblStatus.move(120, 6360, 9240, 315);
    lblStatus.setBorderStyle(1);
    lblStatus.setCaption("Ready");
    tmrClock.setInterval(1000);

    mnuFile.setCaption("&File");
    mnuFileAbout.setCaption("&About...");
    mnuFileAbout.setShortcut("F1");
    mnuFileSep.setCaption("-");
    mnuFileExit.setCaption("E&xit");
    for (Menu* item : {&mnuFileAbout, &mnuFileSep, &mnuFileExit}) item->setContainer(&mnuFile);
    mnuView.setCaption("&View");
    mnuViewBold.setCaption("&Bold Status");
    mnuViewBold.setContainer(&mnuView);
  }

  void bindEvents() {
    // Counts before building the text, so the first press shows 1.
    cmdOK.onClick = [this] { status("Pressed " + std::to_string(++clicks) + " times"); };
    cmdColor.onClick = [this] {
      cmdColor.setBackColor(cmdColor.backColor() == Color(0x80C0FF) ? Color(0x90EE90) : Color(0x80C0FF));
    };
    cmdAsk.onClick = [this] {
      // The handler waits here until the box is answered, so the status line changes only
      // afterwards.
      MsgAnswer answer = app()->dialogs().msgBox("Do you like the demonstration?", MsgButtons::YesNo, "Question",
                                                 MsgIcon::Question);
      status("Answer: " + std::string(answerName(answer)));
    };
    txtName.onChange = [this] { status("Name: " + txtName.text()); };
    chkKeepOpen.onClick = [this] { status(chkKeepOpen.value() == 1 ? "Close is refused" : "Close is allowed"); };
    optSize.onClick = [this](int index) { status("Size: " + optSize(index).caption()); };
    cboType.onClick = [this] { status("Type: " + cboType.text()); };
    lstItems.onClick = [this] { status("Item: " + lstItems.text()); };
    lstItems.onDblClick = [this] { status("Chosen: " + lstItems.text()); };
    flxOrders.onClick = [this] {
      status("Row " + std::to_string(flxOrders.row()) + ": " + flxOrders.textMatrix(flxOrders.row(), 0));
    };
    // The control already holds the new tab when this runs, and previous is the one left. Going
    // from the first page to the second shows "Tab 1 (was 0)".
    tabPages.onTabClick = [this](int previous) {
      status("Tab " + std::to_string(tabPages.tab()) + " (was " + std::to_string(previous) + ")");
    };
    calDate.onDateClick = [this](DateTime date) { status("Date: " + Format(Variant(date), "m/d/yyyy")); };
    updQty.onChange = [this] {
      lblQty.setCaption("Qty " + std::to_string(updQty.value()));
      // The maximum of 10 set in design() keeps this at 100 or below; a larger maximum needs
      // another factor.
      prgLoad.setValue(updQty.value() * 10);
    };
    picLogo.onClick = [this] { status("Picture clicked"); };
    imgLogo.onClick = [this] { status("Image clicked"); };
    fraSize.onClick = [this] { status("Frame clicked"); };
    lblTitle.onClick = [this] { status("Title clicked"); };
    tmrClock.onTimer = [this] {
      ++ticks;
      // Reads the App's clock service, so the label follows whatever time that service gives.
      lblClock.setCaption(Format(Variant(app()->clock().now()), "h:mm:ss AM/PM"));
    };
    mnuFileAbout.onClick = [this] {
      app()->dialogs().msgBox("Kelvaro point of sale: the front end's demonstration form.", MsgButtons::OK, "About",
                              MsgIcon::Information);
    };
    mnuFileExit.onClick = [this] { unload(); };
    mnuViewBold.onClick = [this] {
      // The check mark flips first and the font then copies its new state, which keeps the two in
      // step.
      mnuViewBold.setChecked(!mnuViewBold.checked());
      lblStatus.setFontBold(mnuViewBold.checked());
    };
  }

  void status(const std::string& text) { lblStatus.setCaption(text); }
};

// Registers the form with the App's forms and shows it.
inline DemoForm& showDemoForm(App& app) {
  // The App's forms keep the form; the caller gets a reference and must not delete it.
  auto& form = app.forms().get<DemoForm>();
  form.show();
  return form;
}

}  // namespace kelvaro::ui
