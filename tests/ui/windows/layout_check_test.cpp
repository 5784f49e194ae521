// The layout check over every window the system registers, on each display
// the desktop meets: each window loaded on a fresh shop database (its Load
// runs), shown through the front end at the display's scale and checked
// (layout_check.h). A screenshot of each is written to
// screenshots/WIDTHxHEIGHT/NAME.png.
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <fstream>

#include "platform/forms/forms.h"

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "ui/qt_convert.h"
#include "ui/windows/layout_check.h"
#include "ui/windows/layout_displays.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

std::vector<std::string> registeredWindows() {
  kelvaro::testing::TestApp probe;
  RegisterSystemForms(probe.app().forms());
  return probe.app().forms().names();
}

// A maximized window fills the screen it was designed for, not the test
// platform's (its Resize runs for that size, as on the real screen).
void fillScreen(FormWindow& window, QSize screen) {
  const Form& form = *window.form();
  const QSize border(form.frameWidth() / 15, form.frameHeight() / 15);
  window.showNormal();
  ShopFrontEnd::settle();  // the window leaves the maximized state before it takes the screen's size
  window.move(0, 0);  // the frame's corner
  window.resize(screen - border);
  ShopFrontEnd::settle();
}

// The pictures of a shown window, one for each page of its tab controls;
// the window fits the screen on each page.
void saveScreenshots(ShopFrontEnd& shop, Form& form, const QString& name, QSize screen) {
  shop.saveScreenshot(form, name);
  for (Control* control : form.controls()) {
    auto* tabs = dynamic_cast<TabControl*>(control);
    if (tabs == nullptr || !tabs->visible()) continue;
    for (int page = 0; page < tabs->tabs(); ++page) {
      if (page == tabs->tab() || !shop.app().guard("LayoutCheck", [&] { tabs->setTab(page); })) continue;
      ShopFrontEnd::settle();
      if (const FormWindow* shown = shop.window(form)) {
        for (const std::string& fault : CheckWindowFits(*shown, screen)) {
          ADD_FAILURE() << fault << " (" << tabs->name() << " page " << page << ")";
        }
      }
      shop.saveScreenshot(form, QString("%1-%2-%3").arg(name).arg(QString::fromStdString(tabs->name())).arg(page));
    }
  }
}

// Every window a display's layout can show fits its controls' texts, its
// controls and that screen. A window that its Load closes or hides (with
// this database) is checked as its design.
TEST(LayoutCheck, EveryWindowOnEachDisplay) {
  const std::vector<std::string> windows = registeredWindows();
  ASSERT_FALSE(windows.empty());
  kelvaro::testing::TestApp probe;  // knows which windows belong to one layout
  RegisterSystemForms(probe.app().forms());
  const std::vector<LayoutDisplay> displays = LayoutDisplays();
  ASSERT_FALSE(displays.empty()) << "no display of that size";
  for (const LayoutDisplay& display : displays) {
    const QString folder = QString("%1x%2/").arg(display.screen.width()).arg(display.screen.height());
    const QSize model = display.screen / display.scale;  // the screen in the windows' own pixels
    for (const std::string& name : windows) {
      if (const int layout = LayoutOfWindow(probe.app(), name); layout != 0 && layout != display.layout) continue;
      SCOPED_TRACE(name + " on a " + str(folder.chopped(1)) + " screen");
      ShopFrontEnd shop({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
      const QSize screen = display.screen;
      shop.app().guard("LayoutCheck", [&] {
        if (Form* loaded = shop.app().forms().get(name); loaded != nullptr && loaded->isLoaded()) loaded->show();
      });
      ShopFrontEnd::settle();
      Form* form = shop.app().forms().find(name);
      if (form != nullptr && form->visible() && shop.window(*form) != nullptr) {
        FormWindow& shown = *shop.window(*form);
        if (form->windowState() == 2) fillScreen(shown, screen);
        for (const std::string& fault : CheckLayout(shown, screen)) ADD_FAILURE() << fault;
        saveScreenshots(shop, *form, folder + QString::fromStdString(name), screen);
        continue;
      }
      std::unique_ptr<Form> design = shop.app().forms().createDesign(name);
      ASSERT_NE(design, nullptr) << name;
      FormWindow window(*design, shop.renderer());
      window.show();
      for (const std::string& fault : CheckLayout(window, screen)) ADD_FAILURE() << fault << " (design)";
      QDir().mkpath("screenshots/" + folder);
      window.grab().save("screenshots/" + folder + QString::fromStdString(name) + ".png");
    }
  }
}

// The windows a first day opens (docs/first-day.md), the screen's own of
// those that exist twice.
constexpr const char* kDayWindows[] = {
    "fraMenu",  "fraPref",    "fraPasswd",     "fraMenu2", "fraEmpCategory", "fraSignIN",    "fraClockStatus",
    "fraPlate", "fraMenuName", "fraLogin",      "fraSaleType", "fraMenuSelect", "fraQuick",   "fraNumpad",
    "fraReceipt", "fraBillLater", "fraVoid",    "fraCollect", "fraCalendar",    "fraTime",    "fraReportMenu",
};

// Every button a finger taps in the windows of a day, as each display draws
// them: the check names each one under 40 px (layout_check.h), listed in
// screenshots/touch-targets/WIDTHxHEIGHT.txt (of the windows that open on
// their own). The buttons the day is known
// to need are held to it in DesktopTouch.DayButtonsAreTouchSized.
TEST(LayoutCheck, DayWindowsTouchTargets) {
  QDir().mkpath("screenshots/touch-targets");
  for (const LayoutDisplay& display : LayoutDisplays()) {
    const QSize model = display.screen / display.scale;
    std::vector<std::string> windows(std::begin(kDayWindows), std::end(kDayWindows));
    {
      ShopFrontEnd probe({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
      for (const std::string* pair : {&probe.app().state<ScreenLayout>().frmCurrentSales,
                                      &probe.app().state<ScreenLayout>().frmCurrentEmployee})
        windows.push_back(*pair);
    }
    const std::string size = std::to_string(display.screen.width()) + "x" + std::to_string(display.screen.height());
    std::ofstream report("screenshots/touch-targets/" + size + ".txt");
    for (const std::string& name : windows) {
      SCOPED_TRACE(name + " on " + size);
      ShopFrontEnd shop({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
      shop.app().guard("LayoutCheck", [&] {
        if (Form* loaded = shop.app().forms().get(name); loaded != nullptr && loaded->isLoaded()) loaded->show();
      });
      ShopFrontEnd::settle();
      Form* form = shop.app().forms().find(name);
      if (form == nullptr || !form->visible() || shop.window(*form) == nullptr) continue;  // shown by another only
      for (const std::string& fault : CheckTouchTargets(*shop.window(*form))) report << fault << "\n";
    }
    EXPECT_TRUE(report.good());
  }
}

// A window with one fault of each kind the check knows.
class frmFaulty : public Form {
 public:
  frmFaulty() : Form("frmFaulty") {
    move(0, 0, 6000, 4000);
    chkOut.setContainer(&fraBox);
    struct Design {
      Control* control;
      const char* caption;
      int left, top, width, height;
    };
    for (const Design& d : {Design{&lblCovered, "Drawer Code", 120, 120, 1800, 255},
                            Design{&txtOver, "", 120, 150, 1800, 285},
                            Design{&cmdLong, "A caption far too long for its button", 120, 600, 900, 375},
                            Design{&fraBox, "Box", 2400, 600, 1200, 1200},
                            Design{&chkOut, "Out", 600, 600, 1200, 285},
                            Design{&lblFirst, "First words", 120, 2400, 1800, 255},
                            Design{&lblSecond, "Second words", 600, 2400, 1800, 255},
                            Design{&lblTall, "Two lines of text need more height than this", 120, 3000, 1500, 255},
                            Design{&chkWrapped, "Wrapped on two lines", 4000, 120, 1500, 480},
                            Design{&lblTiny, "Fine print", 3000, 3000, 1500, 255},
                            Design{&flxgPale, "", 4000, 1500, 1800, 1200}}) {
      if (*d.caption != '\0') d.control->set("Caption", Variant(d.caption));
      d.control->move(d.left, d.top, d.width, d.height);
    }
    lblTiny.setFont(Font{"MS Sans Serif", 5.25});  // 7 px
    flxgPale.setBackColorSel(colors::kCyan);       // under the white selected text
  }
  Label lblCovered{this, "lblCovered"};
  TextBox txtOver{this, "txtOver"};
  CommandButton cmdLong{this, "cmdLong"};
  Frame fraBox{this, "fraBox"};
  CheckBox chkOut{this, "chkOut"};
  Label lblFirst{this, "lblFirst"};
  Label lblSecond{this, "lblSecond"};
  Label lblTall{this, "lblTall"};
  CheckBox chkWrapped{this, "chkWrapped"};  // fits, wrapped
  Label lblTiny{this, "lblTiny"};
  Grid flxgPale{this, "flxgPale"};
};

// The faults one to a line, to be searched.
std::string Lines(const std::vector<std::string>& faults) {
  std::string lines;
  for (const std::string& fault : faults) lines += fault + "\n";
  return lines;
}

// The check finds each fault and names the control, its text and the reason.
TEST(LayoutCheck, NamesEachFault) {
  ShopFrontEnd shop;
  frmFaulty design;
  FormWindow window(design, shop.renderer());
  window.show();
  const std::string all = Lines(CheckLayout(window, QSize(300, 200)));
  for (const char* expected :
       {"frmFaulty: the window is 400x267 with its title bar and borders",
        "frmFaulty > lblCovered \"Drawer Code\": its text is hidden under txtOver",
        "frmFaulty > cmdLong \"A caption far too long for its button\": its caption needs",
        "frmFaulty > fraBox > chkOut \"Out\": lies outside fraBox",
        "frmFaulty > lblFirst \"First words\": its text runs into the text of lblSecond",
        "frmFaulty > lblTall \"Two lines of text need more height than ...\": its text needs",
        "frmFaulty > lblTiny \"Fine print\": its text is drawn 7 px high, less than 9",
        "frmFaulty > flxgPale: its selected text stands 1.3 to 1 against the selection's colour"}) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
  }
  EXPECT_EQ(all.find("chkWrapped"), std::string::npos) << all;
}

// A window whose every kind of target a finger taps is drawn too small: a
// check box, an option button, a combo box, a text box, a tab header, a
// list's rows and a grid's; and a tall button, a tab strip with tall headers, the menu
// bar's heading and the menu's entry (the window draws its menus a finger's
// size) that are not.
class frmSmallTargets : public Form {
 public:
  frmSmallTargets() : Form("frmSmallTargets") {
    move(0, 0, 9000, 6000);
    chkSmall.setCaption("Small box");
    optSmall.setCaption("Small option");
    mnuFile.setCaption("File");
    mnuExit.setCaption("Exit");
    mnuExit.setContainer(&mnuFile);
    tabs.setTabs(2);
    tabs.setTabCaption(0, "First Page");
    tabs.setTabCaption(1, "Second Page");
    tallTabs.setTabs(2);
    tallTabs.setTabHeight(660);
    cmdTall.setCaption("Tall");
    lstRows.addItem("a row");
    chkSmall.move(120, 120, 2400, 285);
    optSmall.move(120, 480, 2400, 285);
    cboSmall.move(120, 840, 2400, 315);
    txtSmall.move(2760, 120, 2400, 285);
    cmdTall.move(120, 1320, 2400, 660);
    lstRows.move(120, 2160, 2400, 1200);
    flxgRows.move(2760, 2160, 2400, 1200);
    tabs.move(5400, 120, 3360, 2400);
    tallTabs.move(5400, 2640, 3360, 2400);
  }
  CheckBox chkSmall{this, "chkSmall"};
  OptionButton optSmall{this, "optSmall"};
  ComboBox cboSmall{this, "cboSmall"};
  TextBox txtSmall{this, "txtSmall"};
  CommandButton cmdTall{this, "cmdTall"};
  ListBox lstRows{this, "lstRows"};
  Grid flxgRows{this, "flxgRows"};
  TabControl tabs{this, "tabs"};
  TabControl tallTabs{this, "tallTabs"};
  Menu mnuFile{this, "mnuFile"};
  Menu mnuExit{this, "mnuExit"};
};

// The touch check names each small target by its control and part, and
// leaves a finger's size alone; a menu heading as a desktop's own style
// draws it is named too; given a list, it judges those alone.
TEST(LayoutCheck, NamesEachSmallTarget) {
  ShopFrontEnd shop;
  frmSmallTargets design;
  FormWindow window(design, shop.renderer());
  window.show();
  ShopFrontEnd::settle();
  const std::string all = Lines(CheckTouchTargets(window));
  for (const char* expected :
       {"frmSmallTargets > chkSmall \"Small box\": a finger's target", "frmSmallTargets > optSmall \"Small option\": a",
        "frmSmallTargets > cboSmall: a finger's target", "frmSmallTargets > txtSmall: a finger's target",
        "frmSmallTargets > tabs: tab \"First Page\": a finger's",
        "frmSmallTargets > tabs: tab \"Second Page\"", "frmSmallTargets > lstRows: a row: a finger's target",
        "frmSmallTargets > flxgRows: a row: a finger's target"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
  for (const char* fits : {"cmdTall", "tallTabs", "menu \"File\":", "File > Exit"})
    EXPECT_EQ(all.find(fits), std::string::npos) << fits << "\n" << all;
  window.menuBar()->setStyle(QApplication::style());
  const std::string plain = Lines(CheckTouchTargets(window));
  EXPECT_NE(plain.find("frmSmallTargets: menu \"File\": a finger's target"), std::string::npos) << plain;
  const Control* only[] = {&design.cboSmall, &design.mnuFile};
  const std::string listed = Lines(CheckTouchTargets(window, only));
  EXPECT_NE(listed.find("cboSmall"), std::string::npos) << listed;
  EXPECT_NE(listed.find("menu \"File\":"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("chkSmall"), std::string::npos) << listed;
}

}  // namespace
}  // namespace kelvaro::ui::testing
