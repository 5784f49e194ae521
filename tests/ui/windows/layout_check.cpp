// The layout check, on the widgets the front end made for each control.
#include "ui/windows/layout_check.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QRegularExpression>
#include <QTableView>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/forms/forms.h"
#include "ui/form_window.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"

namespace kelvaro::ui {

namespace {

constexpr int kSlack = 1;  // pixels of rounding allowed at every edge

std::string text(const QRect& r) {
  std::ostringstream out;
  out << '(' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
  return out.str();
}

std::string nameOf(const Control& control) {
  std::string name = control.name();
  if (control.index() >= 0) name += "(" + std::to_string(control.index()) + ")";
  return name;
}

// The kinds whose widgets a container draws beneath every windowed control.
bool isGraphic(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Shape || kind == ControlKind::Line ||
         kind == ControlKind::Image;
}

// The text a control shows as its caption (labels, buttons, frames ...).
QString captionOf(const Control& control) {
  switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
      return shownCaption(control, control.get("Caption").toTextOrEmpty()).replace("\r\n", "\n");
    default:
      return {};
  }
}

// What of a button takes a tap: the bounds of the points its hitButton
// accepts (a check box's style may take only its indicator and caption).
struct ButtonHit : QAbstractButton {
  using QAbstractButton::hitButton;
};

QSize tapArea(const QWidget& widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (button == nullptr) return widget.size();
  bool (QAbstractButton::*hits)(const QPoint&) const = &ButtonHit::hitButton;
  QRect taken;
  for (int y = 0; y < widget.height(); ++y)
    for (int x = 0; x < widget.width(); ++x)
      if ((button->*hits)(QPoint(x, y))) taken |= QRect(x, y, 1, 1);
  return taken.size();
}

// Shown by design: visible, in containers that are visible (whatever tab page is up).
bool shownByDesign(const Control& control) {
  for (const Control* c = &control; c != nullptr; c = c->container()) {
    if (!c->visible()) return false;
  }
  return true;
}

int widestWord(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    widest = std::max(widest, metrics.horizontalAdvance(word));
  }
  return widest;
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The room of a grid's columns beside the vertical scroll bar its rows
// may need, and within that the right edge of the columns through the one
// headed `through` (through the last of any width when empty; -1 when no
// column has that heading).
struct ColumnsRoom {
  int room = 0;
  int edge = -1;
};

ColumnsRoom columnsRoom(const QTableView& table, const QString& through) {
  const QHeaderView* header = table.horizontalHeader();
  const int bar = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
  const int rowHeadings = table.verticalHeader()->isHidden() ? 0 : table.verticalHeader()->width();
  ColumnsRoom columns{table.width() - 2 * table.frameWidth() - rowHeadings - bar, -1};
  int edge = 0;
  for (int section = 0; section < header->count(); ++section) {
    edge += header->sectionSize(section);
    const QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
    if (through.isEmpty() ? header->sectionSize(section) > 0 : heading == through) columns.edge = edge;
  }
  return columns;
}

class Checker {
 public:
  Checker(const FormWindow& window, QSize screen) : window_(window), form_(*window.form()), screen_(screen) {}

  std::vector<std::string> run() {
    checkWindow();
    for (Control* control : form_.controls()) {
      QWidget* widget = window_.widgetFor(*control);
      if (widget == nullptr || !shownByDesign(*control)) continue;
      checkInside(*control, *widget);
      checkText(*control, *widget);
      checkLegible(*control, *widget);
      checkCovered(*control, *widget);
    }
    return faults_;
  }

  std::vector<std::string> runTouch(std::span<const Control* const> only) {
    auto listed = [&](const Control& c) { return only.empty() || std::find(only.begin(), only.end(), &c) != only.end(); };
    for (Control* control : form_.controls()) {
      if (!listed(*control)) continue;
      if (control->kind() == ControlKind::Menu) continue;  // judged with the menu bar below
      QWidget* widget = window_.widgetFor(*control);
      if (widget == nullptr || !shownByDesign(*control)) continue;
      switch (control->kind()) {
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
          touchFault(control, "", tapArea(*widget));
          break;
        case ControlKind::ComboBox:
        case ControlKind::TextBox:
          touchFault(control, "", widget->size());
          break;
        case ControlKind::TabControl:
          touchTabs(*control, *widget);
          break;
        case ControlKind::ListBox:
        case ControlKind::Grid:
          touchRows(*control, *widget);
          break;
        default:
          break;
      }
    }
    touchMenus(only);
    return faults_;
  }

  std::vector<std::string> runWindow() {
    checkWindow();
    return faults_;
  }

 private:
  // A target of `size` (a part of the control named by `part`) under the
  // touch minimum on its smaller side.
  void touchFault(const Control* control, const std::string& part, QSize size) {
    if (std::min(size.width(), size.height()) + kSlack >= kTouchTargetPixels) return;
    std::ostringstream out;
    out << (part.empty() ? "" : part + ": ") << "a finger's target is drawn " << size.width() << "x" << size.height()
        << ", under " << kTouchTargetPixels << " px";
    fault(control, out.str());
  }

  // The headers of a tab strip that are shown.
  void touchTabs(const Control& control, const QWidget& widget) {
    const auto* bar = widget.findChild<QTabBar*>();
    if (bar == nullptr || !bar->isVisible()) return;
    for (int i = 0; i < bar->count(); ++i)
      if (bar->isTabVisible(i)) touchFault(&control, "tab \"" + str(bar->tabText(i)) + "\"", bar->tabRect(i).size());
  }

  // A list's rows as it draws them: its last row (a grid's headings are its
  // first), or the height it gives a row while it has none.
  void touchRows(const Control& control, QWidget& widget) {
    auto* view = qobject_cast<QAbstractItemView*>(&widget);
    if (view == nullptr) view = widget.findChild<QAbstractItemView*>();
    if (view == nullptr || view->model() == nullptr) return;
    const int rows = view->model()->rowCount();
    int height = 0;
    if (rows > 0) height = view->visualRect(view->model()->index(rows - 1, 0)).height();
    if (height <= 0) {
      if (auto* table = qobject_cast<QTableView*>(view)) height = table->verticalHeader()->defaultSectionSize();
      else if (rows > 0) height = view->sizeHintForRow(rows - 1);
    }
    if (height > 0) touchFault(&control, "a row", QSize(view->viewport()->width(), height));
  }

  // The menu bar's headings and the entries of their menus, as the bar and
  // the menus lay them out; only the menus listed, when a list is given
  // (matched by caption).
  void touchMenus(std::span<const Control* const> only) {
    QMenuBar* bar = window_.menuBar();
    if (bar == nullptr || !bar->isVisible()) return;
    std::vector<QString> captions;
    for (const Control* c : only)
      if (c->kind() == ControlKind::Menu)
        captions.push_back(QString::fromStdString(c->get("Caption").toTextOrEmpty()).remove('&'));
    if (!only.empty() && captions.empty()) return;
    // An entry's words, without its access key and its shortcut.
    auto words = [](const QAction* a) { return a->text().section('\t', 0, 0).remove('&'); };
    auto wanted = [&](const QAction* a) {
      return only.empty() || std::find(captions.begin(), captions.end(), words(a)) != captions.end();
    };
    for (QAction* heading : bar->actions()) {
      if (!heading->isVisible()) continue;
      const QString name = words(heading);
      if (wanted(heading)) touchFault(nullptr, "menu \"" + str(name) + "\"", bar->actionGeometry(heading).size());
      QMenu* menu = heading->menu();
      if (menu == nullptr) continue;
      menu->ensurePolished();
      for (QAction* entry : menu->actions()) {
        if (!entry->isVisible() || entry->isSeparator() || !wanted(entry)) continue;
        touchFault(nullptr, "menu \"" + str(name) + " > " + str(words(entry)) + "\"",
                   menu->actionGeometry(entry).size());
      }
    }
  }

  void fault(const Control* control, const std::string& what) {
    std::string where = form_.name();
    if (control != nullptr) {
      std::vector<const Control*> chain;
      for (const Control* c = control; c != nullptr; c = c->container()) chain.insert(chain.begin(), c);
      for (const Control* c : chain) where += " > " + nameOf(*c);
      if (const QString caption = captionOf(*control); !caption.isEmpty()) {
        where += " \"" + str(caption.left(40)) + (caption.size() > 40 ? "..." : "") + "\"";
      }
    }
    faults_.push_back(where + ": " + what);
  }

  // The window and its title bar and borders as the form's design counts them.
  void checkWindow() {
    const QSize outer = window_.size() + QSize(form_.frameWidth() / 15, form_.frameHeight() / 15);
    if (outer.width() > screen_.width() || outer.height() > screen_.height()) {
      std::ostringstream out;
      out << "the window is " << outer.width() << "x" << outer.height() << " with its title bar and borders ("
          << window_.width() << "x" << window_.height() << " inside), larger than the " << screen_.width() << "x"
          << screen_.height() << " screen";
      fault(nullptr, out.str());
    } else if (const QRect placed(window_.pos(), outer);
               !QRect(QPoint(0, 0), screen_).adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(placed)) {
      fault(nullptr, "the window with its title bar and borders stands at " + text(placed) + ", off the " +
                         std::to_string(screen_.width()) + "x" + std::to_string(screen_.height()) + " screen");
    }
    // A bar names each heading once: a second "File" is a pop-up menu left on it.
    if (const QMenuBar* bar = window_.menuBar(); bar != nullptr && bar->isVisible()) {
      std::vector<QString> headings;
      for (const QAction* heading : bar->actions()) {
        if (!heading->isVisible()) continue;
        const QString name = heading->text().remove('&');
        if (std::find(headings.begin(), headings.end(), name) != headings.end())
          fault(nullptr, "the menu bar shows the heading \"" + str(name) + "\" twice");
        headings.push_back(name);
      }
    }
    const QString caption = window_.windowTitle();
    const int needed = titleBarWidth(caption);
    if (!caption.isEmpty() && needed > outer.width()) {
      fault(nullptr, "the title bar cuts the caption \"" + str(caption) + "\": it needs " + std::to_string(needed) +
                         " px, the window is " + std::to_string(outer.width()) + " px wide");
    }
  }

  void checkInside(const Control& control, const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr) return;
    QRect area = parent->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    if (!area.contains(widget.geometry())) {
      const std::string container = control.container() ? nameOf(*control.container()) : "the window";
      fault(&control, "lies outside " + container + " " + text(parent->rect()) + ": it is at " +
                          text(widget.geometry()));
    }
  }

  void checkText(const Control& control, const QWidget& widget) {
    const QFontMetrics metrics(widget.font());
    const QString caption = captionOf(control);
    const QSize size = widget.size();
    auto tooSmall = [&](const char* what, QSize needed) {
      std::ostringstream out;
      out << what << " needs " << needed.width() << "x" << needed.height() << " px, the control is " << size.width()
          << "x" << size.height();
      fault(&control, out.str());
    };
    switch (control.kind()) {
      case ControlKind::Label: {
        if (caption.isEmpty()) return;
        const QRect inside = widget.contentsRect();
        const QRect needed = metrics.boundingRect(QRect(0, 0, inside.width(), 100000), Qt::TextWordWrap, caption);
        const int word = widestWord(metrics, caption);
        if (needed.height() > inside.height() + kSlack || word > inside.width() + kSlack) {
          tooSmall("its text", {std::max(word, needed.width()) + size.width() - inside.width(),
                                needed.height() + size.height() - inside.height()});
        }
        return;
      }
      case ControlKind::CommandButton: {
        // Between the style's margins, or wrapped at words in the whole face
        // when it is too wide for them (kCrowdedCaptionMargin).
        if (caption.isEmpty()) return;
        const int margin = 2 * widget.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
        QSize needed(widestLine(metrics, caption) + margin,
                     static_cast<int>(caption.count('\n') + 1) * metrics.lineSpacing() + 4);
        if (needed.width() > size.width()) {
          const int edges = 2 * kCrowdedCaptionMargin;
          const QRect room(0, 0, std::max(size.width() - edges, 1), 100000);
          needed = QSize(widestWord(metrics, caption) + edges,
                         metrics.boundingRect(room, Qt::TextWordWrap, caption).height() + edges);
        }
        if (needed.width() > size.width() + kSlack || needed.height() > size.height() + kSlack) {
          tooSmall("its caption", needed);
        }
        return;
      }
      case ControlKind::CheckBox:
      case ControlKind::OptionButton: {
        // One line, or wrapped at words beside the box when two lines fit in its height.
        if (caption.isEmpty()) return;
        const int box = widget.sizeHint().width() - metrics.horizontalAdvance(caption);
        QSize needed(widget.sizeHint().width(), metrics.height());
        if (needed.width() > size.width() && size.height() >= 2 * metrics.lineSpacing()) {
          const int room = size.width() - box;
          needed = QSize(box + widestWord(metrics, caption),
                         metrics.boundingRect(QRect(0, 0, std::max(room, 1), 100000), Qt::TextWordWrap, caption).height());
        }
        if (needed.width() > size.width() + kSlack || needed.height() > size.height() + kSlack) {
          tooSmall("its box and caption", needed);
        }
        return;
      }
      case ControlKind::Frame: {
        const QSize needed(metrics.horizontalAdvance(caption) + 16, metrics.height());
        if (!caption.isEmpty() && needed.width() > size.width() + kSlack) tooSmall("its caption", needed);
        return;
      }
      case ControlKind::Grid:
        checkHeaders(control, widget);
        checkSelection(control, widget);
        return;
      case ControlKind::TextBox:
      case ControlKind::ComboBox: {
        const QSize needed(0, metrics.height() + 4);
        if (needed.height() > size.height() + kSlack) tooSmall("a line of its text", needed);
        return;
      }
      default:
        return;
    }
  }

  // A text drawn smaller than a reader takes in at a glance.
  void checkLegible(const Control& control, const QWidget& widget) {
    static constexpr ControlKind kTexts[] = {ControlKind::TextBox, ControlKind::ComboBox, ControlKind::ListBox,
                                             ControlKind::Grid};
    const bool texts = !captionOf(control).isEmpty() || std::ranges::find(kTexts, control.kind()) != std::end(kTexts);
    const int pixels = widget.font().pixelSize();
    if (texts && pixels > 0 && pixels < kLeastFontPixels) {
      fault(&control, "its text is drawn " + std::to_string(pixels) + " px high, less than " +
                          std::to_string(kLeastFontPixels));
    }
  }

  // Each column heading of a grid within its column, between the header's
  // margins and its dividing line (a column of no width is hidden, not cut).
  void checkHeaders(const Control& control, const QWidget& widget) {
    const auto* table = qobject_cast<const QTableView*>(&widget);
    const QHeaderView* header = table != nullptr ? table->horizontalHeader() : nullptr;
    if (header == nullptr || header->isHidden()) return;
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1;
    for (int section = 0; section < header->count(); ++section) {
      const int width = header->sectionSize(section);
      const QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
      const int needed = metrics.horizontalAdvance(heading) + margins;
      if (width == 0 || heading.isEmpty() || needed <= width + kSlack) continue;
      std::ostringstream out;
      out << "its heading \"" << str(heading) << "\" needs " << needed << " px, the column is " << width;
      fault(&control, out.str());
    }
  }

  // The selected cells' text against their colour (white on a light cyan
  // is lost): a contrast of at least 3 to 1 between their luminances.
  void checkSelection(const Control& control, const QWidget& widget) {
    const QPalette& palette = widget.palette();
    const double contrast = contrastOf(palette.color(QPalette::Active, QPalette::HighlightedText),
                                       palette.color(QPalette::Active, QPalette::Highlight));
    if (contrast < 3.0) {
      std::ostringstream out;
      out.precision(2);
      out << "its selected text stands " << contrast << " to 1 against the selection's colour";
      fault(&control, out.str());
    }
  }

  static double contrastOf(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
      auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
      return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }

  // Where a label's text is drawn, in its container's coordinates.
  static QRect labelTextRect(const Control& control, const QWidget& widget) {
    const QRect inside = widget.contentsRect();
    const int alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const int alignment = static_cast<int>(control.get("Alignment").toInt64());
    const int flags = Qt::TextWordWrap | alignments[alignment >= 0 && alignment <= 2 ? alignment : 0] | Qt::AlignTop;
    return QFontMetrics(widget.font()).boundingRect(inside, flags, captionOf(control)).translated(widget.pos());
  }

  // A label's text under a windowed control beside it or into another
  // label's text, a frame's caption under a control inside it, and windowed
  // controls on top of each other.
  void checkCovered(const Control& control, const QWidget& widget) {
    const bool graphic = isGraphic(control.kind());
    const bool label = control.kind() == ControlKind::Label && !captionOf(control).isEmpty();
    if (!graphic || label) {
      const QRect mine = label ? labelTextRect(control, widget) : widget.geometry();
      for (Control* other : form_.controls()) {
        if (other == &control || other->container() != control.container() || !shownByDesign(*other)) continue;
        const bool otherLabel = other->kind() == ControlKind::Label && !captionOf(*other).isEmpty();
        if (isGraphic(other->kind()) && !(label && otherLabel)) continue;
        if ((!graphic || otherLabel) && creationAfter(control, *other)) continue;  // each pair once
        QWidget* otherWidget = window_.widgetFor(*other);
        if (otherWidget == nullptr || !samePage(control, *other)) continue;
        const QRect theirs = otherLabel ? labelTextRect(*other, *otherWidget) : otherWidget->geometry();
        // A windowed control wholly under one made after it (a size button
        // over its option) is covered by design.
        if (!graphic && !isGraphic(other->kind()) && theirs.contains(mine)) continue;
        const QRect overlap = mine.intersected(theirs);
        if (overlap.width() > kSlack && overlap.height() > verticalSlack()) {
          const char* what = otherLabel ? "its text runs into the text of " : label ? "its text is hidden under " : "overlaps ";
          fault(&control, what + nameOf(*other) + " at " + text(theirs));
        }
      }
    }
    if (control.container() != nullptr && control.container()->kind() == ControlKind::Frame) {
      const QString caption = captionOf(*control.container());
      if (caption.isEmpty()) return;
      const QFontMetrics metrics(window_.widgetFor(*control.container())->font());
      const QRect title(8, 0, metrics.horizontalAdvance(caption) + 6, metrics.height());
      if (title.intersected(widget.geometry()).height() > kSlack) {
        fault(&control, "covers the caption of " + nameOf(*control.container()));
      }
    }
  }

  // A window grown more down than across rounds its heights a pixel more.
  int verticalSlack() const {
    return window_.scale().heightFactor() > window_.scale().factor() ? kSlack + 1 : kSlack;
  }

  static bool creationAfter(const Control& a, const Control& b) {
    const auto& all = a.form()->controls();
    return std::find(all.begin(), all.end(), &a) > std::find(all.begin(), all.end(), &b);
  }

  static bool samePage(const Control& a, const Control& b) {
    return a.container() == nullptr || a.container()->kind() != ControlKind::TabControl ||
           a.containerTab() == b.containerTab();
  }

  const FormWindow& window_;
  const Form& form_;
  QSize screen_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CheckLayout(const FormWindow& window, QSize screen) {
  if (window.form() == nullptr) return {};
  return Checker(window, screen).run();
}

std::vector<std::string> CheckColumnsShown(const FormWindow& window, const Control& grid, const QString& through) {
  const auto* table = qobject_cast<const QTableView*>(window.widgetFor(grid));
  const std::string where = window.form()->name() + " > " + nameOf(grid);
  if (table == nullptr) return {where + ": no grid is drawn"};
  const ColumnsRoom columns = columnsRoom(*table, through);
  const std::string which = through.isEmpty() ? "its last column" : "its column \"" + str(through) + "\"";
  if (columns.edge < 0) return {where + ": " + which + " is not there"};
  if (columns.edge <= columns.room + kSlack) return {};
  return {where + ": " + which + " ends at " + std::to_string(columns.edge) + " px, beyond the " +
          std::to_string(columns.room) + " px its rows show beside their vertical scroll bar"};
}

std::vector<std::string> CheckTouchTargets(const FormWindow& window, std::span<const Control* const> only) {
  if (window.form() == nullptr) return {};
  return Checker(window, QSize()).runTouch(only);
}

std::vector<std::string> CheckWindowFits(const FormWindow& window, QSize screen) {
  if (window.form() == nullptr) return {};
  return Checker(window, screen).runWindow();
}

}  // namespace kelvaro::ui
