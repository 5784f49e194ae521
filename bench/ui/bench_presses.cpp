// The desktop's presses on a busy year's shop, each from the mouse click on
// its widget until the windows have handled and drawn everything it caused,
// beside a press that does nothing (a tap on a label without a handler):
// the number pad's key and OK, NEW SALE, the sale type's OK, an item on the
// order pad, its FINISH, and a tap on a line of the order pad's grid and of
// the sales screen's. Each case's setup (the pad opened, a ticket taken) is
// outside its timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/database/open_database.h"
#include "fixtures/busy_year.h"
#include "fixtures/ticket_lines.h"
#include "core/input/fraNumpad.h"
#include "core/startup/screen_layout.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "sales/fraMenuSelect.h"
#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/sales_screen.h"
#include "shell/system_forms.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"

namespace kelvaro {
namespace {

// The busy year's desktop: the 1024 x 768 layout on its own screen, the
// number pad switched on, no passwords, the manager logged in on the sales
// screen.
class Desktop : public ScriptedApp {
 public:
  Desktop() : ScriptedApp(PadOn(bench::BusyYearFolder()), {.screenWidth = 1024, .screenHeight = 768}) {
    screen().setDevicePixels(1024, 768);
    PrepareSystem(app());
    SelectScreenLayout(app());
    OpenMainDatabase(app());
    renderer_ = std::make_unique<ui::FormRenderer>(app(), ui::Scale(1.0));
    renderer_->setWorkArea(QRect(0, 0, 1024, 768));
    sales_ = static_cast<SalesScreen*>(app().forms().get(app().state<ScreenLayout>().frmCurrentSales));
    sales_->show();
    settle();
    press(sales_->cmdMgr);
  }
  ~Desktop() {
    renderer_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static const std::filesystem::path& PadOn(const std::filesystem::path& folder) {
    auto db = Database::open(bench::BusyYearShop());
    // The manager's log-in without its password prompt, as on a first day.
    db->execute("UPDATE tblstatus SET NumberPad = 'Yes', passwd = '', upasswd = ''");
    return folder;
  }

  SalesScreen& sales() { return *sales_; }
  template <class F>
  F& form() {
    return app().forms().get<F>();
  }

  // A left click in the middle of the control's widget, then every event it
  // caused (windows shown or gone, their drawing) handled.
  void press(const Control& control) {
    QWidget* widget = renderer_->widget(control);
    if (widget == nullptr || !widget->isVisible()) {
      std::string shown;
      for (const auto& m : dialogs().messages()) shown += " \"" + m.text + "\"";
      shown += "; windows:";
      for (Form* f : app().forms().loadedForms()) shown += " " + f->name() + (f->visible() ? "" : "(hidden)");
      throw std::runtime_error(control.form()->name() + "." + control.name() + " is not on screen; messages:" + shown);
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
  }
  // An item of the order pad on the ticket: its button, and the OK of its
  // choices where it has any; it must have rung up a line.
  void addItem(fraQuick& pad, int item) {
    const std::int64_t before = bench::OpenTicketLines(app());
    press(pad.cmdItem(item));
    if (QWidget* ok = renderer_->widget(pad.cmdOk); ok != nullptr && ok->isVisible()) press(pad.cmdOk);
    bench::ExpectTicketLines(app(), before + 1);
  }
  // A click on a cell of a grid: the item column of the row (0: the first
  // under the headings).
  void pressCell(const Control& grid, int row) {
    auto* table = qobject_cast<QTableView*>(renderer_->widget(grid));
    if (table == nullptr) throw std::runtime_error(grid.name() + " is not on screen");
    const QModelIndex cell = table->model()->index(row, 1);
    if (!cell.isValid() || cell.data().toString().isEmpty())
      throw std::runtime_error(grid.name() + " has no line " + std::to_string(row) + " of " +
                               std::to_string(table->model()->rowCount()));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    settle();
  }
  static void settle() {
    for (int round = 0; round < 3; ++round) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }

  // NEW SALE, Dine-In and OK, then the first menu of the shop's and OK: its
  // order pad.
  fraQuick& startSale() {
    press(sales_->cmdNewSale);
    fraSaleType& chooser = form<fraSaleType>();
    press(chooser.cmdDine);
    press(chooser.Command1);
    fraMenuSelect& menus = form<fraMenuSelect>();
    press(menus.cmdMenu1);
    press(menus.Command1);
    return form<fraQuick>();
  }
  // The new ticket on the sales screen deleted: no ticket open.
  void deleteTicket() {
    if (app().forms().isLoaded<fraMenuSelect>()) press(form<fraMenuSelect>().cmdCancel);
    if (app().forms().isLoaded<fraQuick>()) press(form<fraQuick>().Command2);
    // A picked line goes first, with its question answered.
    for (int round = 0; round < 4 && sales_->ticketOpen(); ++round) {
      dialogs().answer(MsgAnswer::Yes);
      press(sales_->cmdSDelete);
    }
    dialogs().clearLog();
  }

 private:
  std::unique_ptr<ui::FormRenderer> renderer_;
  SalesScreen* sales_ = nullptr;
};

Desktop& Shop() {
  static Desktop* desktop = new Desktop;  // lives as long as the Qt application
  return *desktop;
}

// The timed press, in a function of its own for a profiler to collect alone
// (valgrind --tool=callgrind --toggle-collect='*TimedPress*').
[[gnu::noinline]] void TimedPress(const std::function<void(Desktop&)>& press, Desktop& desk) { press(desk); }

template <class Setup, class Press, class After>
void Presses(benchmark::State& state, Setup setup, Press press, After after) {
  Desktop& desk = Shop();
  try {
    for (auto _ : state) {
      state.PauseTiming();
      setup(desk);
      state.ResumeTiming();
      TimedPress(press, desk);
      state.PauseTiming();
      after(desk);
      state.ResumeTiming();
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

constexpr auto kNothing = [](Desktop&) {};

void BM_DesktopPressNothing(benchmark::State& state) {
  Presses(state, kNothing, [](Desktop& d) { d.press(d.sales().lblEmployee); }, kNothing);
}

// The number pad opened from the sale type's guests box, a key tapped.
void OpenPad(Desktop& d) {
  if (!d.app().forms().isLoaded<fraSaleType>()) d.press(d.sales().cmdNewSale);
  d.press(d.form<fraSaleType>().txtGuests);
}

void BM_DesktopPressPadKey(benchmark::State& state) {
  Presses(state, OpenPad, [](Desktop& d) { d.press(*d.form<fraNumpad>().appendKeys[1]); },
          [](Desktop& d) { d.press(d.form<fraNumpad>().cmdExit); });
}

void BM_DesktopPressPadOk(benchmark::State& state) {
  Presses(
      state, [](Desktop& d) { OpenPad(d), d.press(*d.form<fraNumpad>().appendKeys[1]); },
      [](Desktop& d) { d.press(d.form<fraNumpad>().cmdExit); }, kNothing);
}

void BM_DesktopPressNewSale(benchmark::State& state) {
  Presses(
      state, [](Desktop& d) { if (d.app().forms().isLoaded<fraSaleType>()) d.press(d.form<fraSaleType>().Command2); },
      [](Desktop& d) { d.press(d.sales().cmdNewSale); }, kNothing);
}

void BM_DesktopPressSaleTypeOk(benchmark::State& state) {
  Presses(
      state,
      [](Desktop& d) {
        if (!d.app().forms().isLoaded<fraSaleType>()) d.press(d.sales().cmdNewSale);
        d.press(d.form<fraSaleType>().cmdDine);
      },
      [](Desktop& d) { d.press(d.form<fraSaleType>().Command1); }, [](Desktop& d) { d.deleteTicket(); });
}

void BM_DesktopPressItem(benchmark::State& state) {
  Presses(
      state, [](Desktop& d) { d.startSale(); }, [](Desktop& d) { d.press(d.form<fraQuick>().cmdItem(1)); },
      [](Desktop& d) {
        bench::ExpectTicketLines(d.app(), 1);
        d.deleteTicket();
      });
}

void BM_DesktopPressFinish(benchmark::State& state) {
  Presses(
      state, [](Desktop& d) { d.addItem(d.startSale(), 1); },
      [](Desktop& d) { d.press(d.form<fraQuick>().Command2); }, [](Desktop& d) { d.deleteTicket(); });
}

// A ticket of two lines on the order pad; each tap picks the other line.
void BM_DesktopPressPadGridCell(benchmark::State& state) {
  Desktop& d = Shop();
  fraQuick& pad = d.startSale();
  for (int item : {1, 2}) d.addItem(pad, item);
  int row = 0;
  for (auto _ : state) {
    d.pressCell(pad.flxg, row);
    row = 1 - row;
  }
  d.deleteTicket();
}

void BM_DesktopPressSalesGridCell(benchmark::State& state) {
  Desktop& d = Shop();
  fraQuick& pad = d.startSale();
  for (int item : {1, 2}) d.addItem(pad, item);
  d.press(pad.Command2);
  int row = 0;
  for (auto _ : state) {
    d.pressCell(d.sales().flxg, row);
    row = 1 - row;
  }
  d.deleteTicket();
}

BENCHMARK(BM_DesktopPressNothing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPressPadKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPressPadOk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPressNewSale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPressSaleTypeOk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPressItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPressFinish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPressPadGridCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopPressSalesGridCell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setStyle("Fusion");
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
