// Combo boxes and list boxes.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "ui/form_window.h"
#include "ui/qt_convert.h"
#include "ui/views/line_edit_caret.h"
#include "ui/views/views.h"

namespace kelvaro::ui::views {

namespace {

QStringList itemTexts(const ListControl& list) {
  QStringList texts;
  for (const auto& item : list.items()) texts << qs(item.text);
  return texts;
}

// The rows of an opened list, at least as tall as a finger's tap.
class TouchRows : public QStyledItemDelegate {
 public:
  TouchRows(int least, QObject* parent) : QStyledItemDelegate(parent), least_(least) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    hint.setHeight(std::max(hint.height(), least_));
    return hint;
  }

 private:
  int least_;
};

// Every road that opens the list (the arrow, F4, Alt+Down, a tap on the
// text) comes through showPopup: the box's DropDown runs first, and the list
// opens with the entries it left, while the box still stands.
class DropDownCombo : public QComboBox {
 public:
  std::function<void()> beforeDropDown;
  void showPopup() override {
    QPointer<DropDownCombo> alive(this);
    if (beforeDropDown) beforeDropDown();
    if (alive && isVisible() && isEnabled()) QComboBox::showPopup();
  }
};

// Dropdown combo (0), simple combo (1): an editable text; dropdown list (2): none.
class ComboBoxView : public ControlView {
 public:
  ComboBoxView(Control& control, FormWindow& window) : ControlView(control, window) {
    auto* combo = new DropDownCombo;
    combo->beforeDropDown = [this] { act<ComboBox>([](ComboBox& c) { c.userDropDown(); }); };
    combo_ = combo;
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setItemDelegate(new TouchRows(
        static_cast<int>(std::lround(kTouchTargetPixels * window.scale().factor())), combo_));
    setWidget(combo_);
    fillItems();
    QObject::connect(combo_, &QComboBox::activated, this,
                     [this](int index) { act<ComboBox>([index](ComboBox& c) { c.userPick(index); }); });
  }

  // The model moves through the list with the arrow keys; the text field
  // keeps its caret keys; F4 and Alt+Down open the list.
  bool widgetHandlesKey(const TranslatedKey& key, bool typesText) const override {
    if (typesText || combo_->lineEdit() == nullptr) return key.keyCode == keys::kF1 + 3;
    switch (key.keyCode) {
      case keys::kUp:
      case keys::kDown:
        return (key.shift & keys::kAltMask) != 0;
      case keys::kPageUp:
      case keys::kPageDown:
        return false;
      default:
        return textFieldKey(key, false);
    }
  }

  void itemsChanged() override {
    fillItems();
    sync();
  }

  void widgetKeyDone() override {
    QLineEdit* edit = combo_->lineEdit();
    if (edit == nullptr || control() == nullptr || edit->text() == qs(static_cast<const ComboBox&>(*control()).text())) {
      return;
    }
    const Caret caret = caretOf(*edit);
    act<ComboBox>([&](ComboBox& box) { editedByWidget(box, str(edit->text()), caret); });
  }

 protected:
  // A tap on an editable box's text opens its list as a tap on the arrow
  // does (a finger rarely meets the arrow). A key typed while a list opened
  // so is shown closes it and goes to the text, as before the tap (the
  // arrow keys walk the box's list there); Enter and Esc stay the list's.
  // The box is not asked anything before the event is known to be one of
  // these: its parts still send events while it is being destroyed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (list_ != nullptr && watched == list_) {
      if (type == QEvent::Hide) openedByTap_ = false;
      if (openedByTap_ && type == QEvent::KeyPress && !answersList(event)) {
        if (QLineEdit* edit = combo_->lineEdit()) {
          const auto& key = static_cast<const QKeyEvent&>(*event);
          QKeyEvent typed(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                          static_cast<quint16>(key.count()));
          combo_->hidePopup();
          QCoreApplication::sendEvent(edit, &typed);
          return true;
        }
      }
      return ControlView::eventFilter(watched, event);
    }
    QLineEdit* edit = edit_ != nullptr && watched == edit_ && type == QEvent::MouseButtonRelease
                          ? combo_->lineEdit()
                          : nullptr;
    const bool tap = edit != nullptr && static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton &&
                     edit->rect().contains(static_cast<const QMouseEvent&>(*event).position().toPoint());
    QPointer<ComboBoxView> alive(this);
    const bool handled = ControlView::eventFilter(watched, event);
    if (tap && alive && combo_->lineEdit() == edit && control() != nullptr && combo_->isVisible() &&
        combo_->isEnabled() && !edit->isReadOnly() && combo_->count() > 0 && !edit->hasSelectedText()) {
      combo_->showPopup();
      openedByTap_ = true;
    }
    return handled;
  }

  void syncOwn() override {
    const auto& c = static_cast<const ComboBox&>(*control());
    const bool editable = c.style() != 2;
    if (combo_->isEditable() != editable) {
      combo_->setEditable(editable);
      if (editable) {
        // Typed text is the model's alone (its windows complete it from
        // their lists themselves): Qt's inline completion would add to it.
        combo_->setCompleter(nullptr);
        connectEdit();
        edit_ = combo_->lineEdit();
        list_ = combo_->view();
        list_->installEventFilter(this);
      }
    }
    // Setting the index again rewrites the text field (and empties its undo history).
    if (combo_->currentIndex() != c.listIndex()) combo_->setCurrentIndex(c.listIndex());
    if (editable) {
      // Setting the length again would empty the field's undo history; a
      // longer stored text is shown whole, as in a text box.
      if (const int length = WidgetMaxLength(c.maxLength(), qs(c.text())); combo_->lineEdit()->maxLength() != length)
        combo_->lineEdit()->setMaxLength(length);
      if (combo_->currentText() != qs(c.text())) combo_->setEditText(qs(c.text()));
      combo_->lineEdit()->setReadOnly(c.locked());
      showCaret(*combo_->lineEdit(), c);
    }
  }

 private:
  static bool answersList(const QEvent* event) {
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
  }

  // Edits the text field made itself come back as Change; its caret moves
  // become SelStart and SelLength.
  void connectEdit() {
    QLineEdit* edit = combo_->lineEdit();
    QObject::connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
      const Caret caret = caretOf(*edit);
      act<ComboBox>([&](ComboBox& box) { editedByWidget(box, str(text), caret); });
    });
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, [this, edit] { caretMoved(edit); });
    QObject::connect(edit, &QLineEdit::selectionChanged, this, [this, edit] { caretMoved(edit); });
  }

  void caretMoved(QLineEdit* edit) {
    if (updating_ || control() == nullptr) return;
    Updating updating(*this);
    setCaret(static_cast<ComboBox&>(*control()), caretOf(*edit));
  }

  void fillItems() {
    Updating updating(*this);
    combo_->clear();
    combo_->addItems(itemTexts(static_cast<const ListControl&>(*control())));
  }

  QComboBox* combo_;
  // The editable box's text field and its list, known once it is editable
  // (as objects: a part being destroyed is no longer of its own class).
  QPointer<QObject> edit_;
  QPointer<QObject> list_;
  bool openedByTap_ = false;
};

// Single selection, simple multi-selection (a click toggles) or extended.
class ListBoxView : public ControlView {
 public:
  ListBoxView(Control& control, FormWindow& window) : ControlView(control, window) {
    list_ = new QListWidget;
    list_->setUniformItemSizes(true);
    setWidget(list_);
    fillItems();
    // Only the left button picks: a right press is the list's MouseDown
    // alone (a pop-up menu acts on the entries selected before).
    QObject::connect(list_, &QListWidget::pressed, this, [this](const QModelIndex& index) {
      if (pressButton_ != Qt::LeftButton) return;
      if (index.isValid()) act<ListBox>([&](ListBox& l) { l.userPick(index.row(), pressShift_); });
    });
    QObject::connect(list_, &QListWidget::doubleClicked, this,
                     [this] { act<ListBox>([](ListBox& l) { l.userSecondClick(); }); });
  }

  void itemsChanged() override {
    fillItems();
    sync();
  }

 protected:
  // Notes the button, Ctrl and Shift of a press, which the pressed signal lacks.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      pressShift_ = shiftMask(mouse->modifiers());
      pressButton_ = mouse->button();
    }
    return ControlView::eventFilter(watched, event);
  }

  void syncOwn() override {
    const auto& l = static_cast<const ListBox&>(*control());
    static constexpr QAbstractItemView::SelectionMode kModes[] = {
        QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection, QAbstractItemView::ExtendedSelection};
    // Check boxes show the selection; the highlight is the current line.
    const bool boxes = l.style() == 1;
    list_->setSelectionMode(boxes ? QAbstractItemView::SingleSelection
                                  : kModes[l.multiSelect() >= 0 && l.multiSelect() <= 2 ? l.multiSelect() : 0]);
    const auto& items = l.items();
    for (int i = 0; i < list_->count() && i < static_cast<int>(items.size()); ++i) {
      const bool ticked = items[static_cast<std::size_t>(i)].selected;
      if (boxes) list_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
      list_->item(i)->setSelected(l.multiSelect() == 0 || boxes ? i == l.listIndex() : ticked);
    }
    if (l.listIndex() >= 0) {
      list_->setCurrentRow(l.listIndex(), QItemSelectionModel::NoUpdate);
      list_->scrollToItem(list_->item(l.listIndex()));
    }
  }

 private:
  void fillItems() {
    Updating updating(*this);
    list_->clear();
    list_->addItems(itemTexts(static_cast<const ListControl&>(*control())));
  }

  QListWidget* list_;
  int pressShift_ = 0;
  Qt::MouseButton pressButton_ = Qt::LeftButton;
};

}  // namespace

ControlView* comboBox(Control& control, FormWindow& window) { return new ComboBoxView(control, window); }
ControlView* listBox(Control& control, FormWindow& window) { return new ListBoxView(control, window); }

}  // namespace kelvaro::ui::views
