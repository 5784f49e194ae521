// Tab controls, up-down arrows, month calendars and progress bars.
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QFrame>
#include <QProgressBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "platform/forms/simple_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/value/dates.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"
#include "ui/views/views.h"

namespace kelvaro::ui::views {

namespace {

constexpr int kTabHeight = 300;  // twips

// The tab strip across the top of a panel; the controls placed on the pages
// sit in the panel at their own positions and show with their page.
class TabControlView : public ControlView {
 public:
  TabControlView(Control& control, FormWindow& window) : ControlView(control, window) {
    panel_ = new QFrame;
    panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel_->setAutoFillBackground(true);
    bar_ = new QTabBar(panel_);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    setWidget(panel_);
    QObject::connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
      if (!updating_ && index >= 0) act<TabControl>([index](TabControl& t) { t.userSelectTab(index); });
    });
  }

 protected:
  void syncOwn() override {
    const auto& tabs = static_cast<const TabControl&>(*control());
    while (bar_->count() < tabs.tabs()) bar_->addTab(QString());
    while (bar_->count() > tabs.tabs()) bar_->removeTab(bar_->count() - 1);
    for (int i = 0; i < tabs.tabs(); ++i) {
      bar_->setTabText(i, qs(tabs.tabCaption(i)));
      bar_->setTabVisible(i, tabs.tabVisible(i));
      bar_->setTabEnabled(i, tabs.tabEnabled(i));
    }
    bar_->setCurrentIndex(tabs.tab());
    // With every header hidden the strip would still show a scrap of one.
    bool anyShown = false;
    for (int i = 0; i < tabs.tabs(); ++i) anyShown = anyShown || tabs.tabVisible(i);
    bar_->setVisible(anyShown);
    const int height = std::max(scale().toPixelsY(kTabHeight), bar_->sizeHint().height());
    bar_->setGeometry(0, 0, panel_->width(), height);
  }

 private:
  QFrame* panel_;
  QTabBar* bar_;
};

// Two arrow buttons, stacked when the control is taller than wide, else
// side by side with "down" on the left.
class UpDownView : public ControlView {
 public:
  UpDownView(Control& control, FormWindow& window) : ControlView(control, window) {
    auto* box = new QWidget;
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, box);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    up_ = arrowButton([](UpDown& u) { u.userUp(); });
    down_ = arrowButton([](UpDown& u) { u.userDown(); });
    layout_->addWidget(up_);
    layout_->addWidget(down_);
    setWidget(box);
  }

 protected:
  void syncOwn() override {
    const bool vertical = control()->height() >= control()->width();
    layout_->setDirection(vertical ? QBoxLayout::TopToBottom : QBoxLayout::RightToLeft);
    up_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    down_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
  }

 private:
  template <class F>
  QToolButton* arrowButton(F step) {
    auto* button = new QToolButton;
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QObject::connect(button, &QToolButton::clicked, this, [this, step] { act<UpDown>(step); });
    return button;
  }

  QBoxLayout* layout_;
  QToolButton* up_;
  QToolButton* down_;
};

class CalendarView : public ControlView {
 public:
  CalendarView(Control& control, FormWindow& window) : ControlView(control, window) {
    calendar_ = new QCalendarWidget;
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setWidget(calendar_);
    QObject::connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
      act<Calendar>([date](Calendar& c) { c.userPickDate(DateSerial(date.year(), date.month(), date.day())); });
    });
  }

 protected:
  void syncOwn() override {
    const auto& c = static_cast<const Calendar&>(*control());
    const QDate date(c.year(), c.month(), c.day());
    if (date.isValid() && calendar_->selectedDate() != date) calendar_->setSelectedDate(date);
    // 1 Sunday ... 7 Saturday; Qt counts from Monday.
    calendar_->setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(c.firstDay() == 1 ? 7 : c.firstDay() - 1));
  }

 private:
  QCalendarWidget* calendar_;
};

class ProgressBarView : public ControlView {
 public:
  ProgressBarView(Control& control, FormWindow& window) : ControlView(control, window) {
    bar_ = new QProgressBar;
    bar_->setTextVisible(false);
    setWidget(bar_);
  }

 protected:
  void syncOwn() override {
    const auto& p = static_cast<const ProgressBar&>(*control());
    bar_->setRange(p.min(), p.max());
    bar_->setValue(p.value());
  }

 private:
  QProgressBar* bar_;
};

}  // namespace

ControlView* tabControl(Control& control, FormWindow& window) { return new TabControlView(control, window); }
ControlView* upDown(Control& control, FormWindow& window) { return new UpDownView(control, window); }
ControlView* calendar(Control& control, FormWindow& window) { return new CalendarView(control, window); }
ControlView* progressBar(Control& control, FormWindow& window) { return new ProgressBarView(control, window); }

}  // namespace kelvaro::ui::views
