// Tab controls, up-down arrows, month calendars and progress bars.
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QFrame>
#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/simple_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/value/dates.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"
#include "ui/views/views.h"

namespace kelvaro::ui::views {

namespace {

// A tab bar whose headers are at least the strip's height.
class StripTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;
  void setLeastHeight(int pixels) {
    if (pixels == least_) return;
    least_ = pixels;
    QEvent change(QEvent::FontChange);  // the bar lays its headers out again
    changeEvent(&change);
  }

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    size.setHeight(std::max(size.height(), least_));
    return size;
  }

 private:
  int least_ = 0;
};

// The tab strip across the top of a panel; the controls placed on the pages
// sit in the panel at their own positions and show with their page.
class TabControlView : public ControlView {
 public:
  TabControlView(Control& control, FormWindow& window) : ControlView(control, window) {
    panel_ = new QFrame;
    panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel_->setAutoFillBackground(true);
    bar_ = new StripTabBar(panel_);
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
    bar_->setLeastHeight(scale().toPixelsY(tabs.tabHeight()));
    bar_->setGeometry(0, 0, panel_->width(), bar_->sizeHint().height());
  }

 private:
  QFrame* panel_;
  StripTabBar* bar_;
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

// The years a calendar's year button offers on one page, four across; the
// page's arrows move by as many.
constexpr int kYearsPerPage = 20;
constexpr int kYearsAcross = 4;

// The month calendar. Its bar's arrows and buttons and its days are a
// finger's size (the control's size gives the days their room); the year
// button opens a page of years over the days instead of a box to type in,
// so a year decades away is a few taps off. A year picked shows its page of
// the same month, as the arrows do; a day tapped then picks the date.
class CalendarView : public ControlView {
 public:
  CalendarView(Control& control, FormWindow& window) : ControlView(control, window) {
    calendar_ = new QCalendarWidget;
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setWidget(calendar_);
    QObject::connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
      act<Calendar>([date](Calendar& c) { c.userPickDate(DateSerial(date.year(), date.month(), date.day())); });
    });
    if (auto* year = calendar_->findChild<QToolButton*>("qt_calendar_yearbutton")) {
      QObject::disconnect(year, nullptr, calendar_, nullptr);  // no spin box
      QObject::connect(year, &QToolButton::clicked, this, [this] { showYears(calendar_->yearShown()); });
    }
    years_ = new QFrame(calendar_, Qt::Popup);
    years_->setObjectName("calendar_years");
    years_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* grid = new QGridLayout(years_);
    earlier_ = new QPushButton("Earlier");
    later_ = new QPushButton("Later");
    grid->addWidget(earlier_, 0, 0, 1, kYearsAcross / 2);
    grid->addWidget(later_, 0, kYearsAcross / 2, 1, kYearsAcross / 2);
    QObject::connect(earlier_, &QPushButton::clicked, this, [this] { showYears(first_ - kYearsPerPage); });
    QObject::connect(later_, &QPushButton::clicked, this, [this] { showYears(first_ + kYearsPerPage); });
    for (int i = 0; i < kYearsPerPage; ++i) {
      auto* button = new QPushButton;
      grid->addWidget(button, 1 + i / kYearsAcross, i % kYearsAcross);
      QObject::connect(button, &QPushButton::clicked, this, [this, i] {
        years_->hide();
        calendar_->setCurrentPage(first_ + i, calendar_->monthShown());
      });
      yearButtons_.push_back(button);
    }
  }

 protected:
  void syncOwn() override {
    const auto& c = static_cast<const Calendar&>(*control());
    const QDate date(c.year(), c.month(), c.day());
    if (date.isValid() && calendar_->selectedDate() != date) calendar_->setSelectedDate(date);
    // 1 Sunday ... 7 Saturday; Qt counts from Monday.
    calendar_->setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(c.firstDay() == 1 ? 7 : c.firstDay() - 1));
    const int least = static_cast<int>(std::lround(kTouchTargetPixels * scale().factor()));
    for (const char* bar : {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_monthbutton",
                            "qt_calendar_yearbutton"})
      if (auto* button = calendar_->findChild<QToolButton*>(bar)) button->setMinimumSize(least, least);
    for (QPushButton* button : yearButtons_) button->setMinimumSize(least, least);
    for (QPushButton* arrow : {earlier_, later_}) arrow->setMinimumHeight(least);
  }

 private:
  // The page of years from the one that starts the page holding this year,
  // over the calendar's days.
  void showYears(int year) {
    const int lowest = calendar_->minimumDate().year(), highest = calendar_->maximumDate().year();
    first_ = std::clamp(year - (((year % kYearsPerPage) + kYearsPerPage) % kYearsPerPage), lowest,
                        std::max(lowest, highest - kYearsPerPage + 1));
    for (int i = 0; i < kYearsPerPage; ++i) {
      const int shown = first_ + i;
      yearButtons_[static_cast<std::size_t>(i)]->setText(QString::number(shown));
      yearButtons_[static_cast<std::size_t>(i)]->setEnabled(shown <= highest);
    }
    earlier_->setEnabled(first_ > lowest);
    later_->setEnabled(first_ + kYearsPerPage <= highest);
    years_->setFont(calendar_->font());
    years_->adjustSize();
    years_->resize(std::max(years_->width(), calendar_->width()), years_->height());
    years_->move(calendar_->mapToGlobal(QPoint(0, 0)));
    years_->show();
  }

  QCalendarWidget* calendar_;
  QFrame* years_;
  QPushButton* earlier_;
  QPushButton* later_;
  std::vector<QPushButton*> yearButtons_;
  int first_ = 0;  // the first year of the page shown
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
