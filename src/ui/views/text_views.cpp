// Labels and text boxes (single-line and multi-line).
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>

#include "platform/forms/text_controls.h"
#include "ui/qt_convert.h"
#include "ui/views/line_edit_caret.h"
#include "ui/views/views.h"

namespace kelvaro::ui::views {

namespace {

// Shows label and text box controls through Qt widgets and carries the user's edits back to the
// control. In one direction syncOwn reads the control and sets up the widget, leaving a text box's
// text alone when it already matches. In the other, a text box's widget signals lead to edited and
// caretMoved, where updating_ keeps changes made by the view itself from being taken for the
// user's. Single-line and multi-line boxes share one view class but use different widgets, and the
// multi-line one needs text and positions converted between CR LF and one-character breaks.
constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};

// The table's order gives the number its meaning: 0 left, 1 right, 2 centred. Other numbers, such
// as -1 or 3, fall back to left instead of indexing outside the array.
Qt::Alignment horizontal(int alignment) { return kAlignments[alignment >= 0 && alignment <= 2 ? alignment : 0]; }

// A label whose caption marks access keys draws the letter after "&"
// underlined and "&&" as "&", as buttons do; a plain label leaves "&" alone
// (QLabel reads access keys only for a buddy it would focus).
class CaptionLabel : public QLabel {
 public:
  void setAccessKeys(bool on) {
    if (on != accessKeys_) update();
    accessKeys_ = on;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!accessKeys_) return QLabel::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter);
    // QLabel's own place for its text: indented on its aligned sides, by
    // half an "x" in a frame when no indent is set.
    const int indent = this->indent() >= 0 ? this->indent()
                       : frameWidth() > 0  ? fontMetrics().horizontalAdvance('x') / 2
                                           : 0;
    // Only an aligned side is indented, so horizontally centred text keeps the full width. With an
    // indent of 4, left and top move by 4 but right and bottom by -4, since adjusted adds to
    // coordinates.
    const Qt::Alignment align = alignment();
    const QRect r = contentsRect().adjusted((align & Qt::AlignLeft) ? indent : 0, (align & Qt::AlignTop) ? indent : 0,
                                            (align & Qt::AlignRight) ? -indent : 0,
                                            (align & Qt::AlignBottom) ? -indent : 0);
    const int flags = static_cast<int>(align) | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, r, flags, palette(), isEnabled(), text(), foregroundRole());
  }

 private:
  bool accessKeys_ = false;
};

class LabelView : public ControlView {
 public:
  LabelView(Control& control, FormWindow& window) : ControlView(control, window) {
    label_ = new CaptionLabel;
    // QLabel would otherwise guess the format and could render a caption containing tags as rich
    // text.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAutoFillBackground(true);
    setWidget(label_);
  }

 protected:
  MouseClicks mouseClicks() const override { return MouseClicks::Here; }
  void syncOwn() override {
    const auto& l = static_cast<const Label&>(*control());
    label_->setAccessKeys(l.accessKeys());
    label_->setText(qs(l.caption()));
    label_->setAlignment(horizontal(l.alignment()) | Qt::AlignTop);
    label_->setFrameStyle(l.borderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  }

 private:
  CaptionLabel* label_;
};

// The model's text keeps line breaks as CR LF; the multi-line widget has one
// character per break. Positions are mapped between the two.
int toWidgetPosition(const QString& modelText, int modelPosition) {
  // The CR of a CR LF pair isn't counted, its LF is. In "a", CR, LF, "b", model position 3 (before
  // "b") gives 2, and position 2, inside the pair, gives 1, before the break.
  int position = 0;
  for (int i = 0; i < modelPosition && i < modelText.size(); ++i) {
    if (!(modelText[i] == '\r' && i + 1 < modelText.size() && modelText[i + 1] == '\n')) ++position;
  }
  return position;
}

int toModelPosition(const QString& modelText, int widgetPosition) {
  // Steps over a CR LF pair as one widget character, so the result never falls inside a pair: in
  // "a", CR, LF, "b", widget position 2 gives 3. A position past the end stops at the text's size.
  int i = 0;
  for (int position = 0; position < widgetPosition && i < modelText.size(); ++position) {
    i += (modelText[i] == '\r' && i + 1 < modelText.size() && modelText[i + 1] == '\n') ? 2 : 1;
  }
  return i;
}

QString widgetText(const QString& modelText) {
  QString text = modelText;
  // Pairs go first; replacing lone CRs first would turn each CR LF into two breaks.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

class TextBoxView : public ControlView {
 public:
  TextBoxView(Control& control, FormWindow& window) : ControlView(control, window) {
    if (static_cast<const TextBox&>(control).multiLine()) {
      multi_ = new QPlainTextEdit;
      setWidget(multi_);
      // textChanged also fires when the program sets the text, hence the updating_ check. The
      // single-line box listens to textEdited, which fires only for the user's edits and needs
      // none.
      QObject::connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
        if (!updating_) edited(str(multi_->toPlainText().replace('\n', "\r\n")));
      });
      QObject::connect(multi_, &QPlainTextEdit::cursorPositionChanged, this, [this] { caretMoved(); });
      QObject::connect(multi_, &QPlainTextEdit::selectionChanged, this, [this] { caretMoved(); });
    } else {
      single_ = new QLineEdit;
      setWidget(single_);
      QObject::connect(single_, &QLineEdit::textEdited, this, [this](const QString& text) { edited(str(text)); });
      QObject::connect(single_, &QLineEdit::cursorPositionChanged, this, [this] { caretMoved(); });
      QObject::connect(single_, &QLineEdit::selectionChanged, this, [this] { caretMoved(); });
    }
  }

  bool widgetHandlesKey(const TranslatedKey& key, bool typesText) const override {
    return textFieldKey(key, typesText);
  }

  void widgetKeyDone() override {
    if (single_ == nullptr || control() == nullptr) return;
    // If textEdited has already stored the change, the texts match and nothing is written twice.
    const QString text = single_->text();
    if (text != qs(static_cast<const TextBox&>(*control()).text())) edited(str(text));
  }

 protected:
  MouseClicks mouseClicks() const override { return MouseClicks::HereAndWidget; }
  void syncOwn() override {
    const auto& box = static_cast<const TextBox&>(*control());
    const QString text = qs(box.text());
    if (single_ != nullptr) {
      // Setting the length again would empty the field's undo history. A
      // text stored before its field's limit is shown whole (the widget would
      // cut it, and the first key would store it cut): the model refuses it
      // growing.
      if (const int length = WidgetMaxLength(box.maxLength(), text); single_->maxLength() != length) {
        // The limit is set before the text, because setText cuts to the limit in force: going from
        // 5 to 10 characters in the other order would lose the end of a longer text.
        single_->setMaxLength(length);
      }
      // setText clears the undo history and moves the cursor to the end, so it runs only on a real
      // difference, and the caret is placed after it.
      if (single_->text() != text) single_->setText(text);
      single_->setReadOnly(box.locked());
      single_->setAlignment(horizontal(box.alignment()) | Qt::AlignVCenter);
      single_->setEchoMode(box.passwordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
      // The style takes the character's code, so "*" becomes 42.
      const QString style = box.passwordChar().empty()
                                ? QString()
                                : QString("lineedit-password-character: %1").arg(qs(box.passwordChar())[0].unicode());
      if (single_->styleSheet() != style) single_->setStyleSheet(style);
      showCaret(*single_, box);
    } else {
      // Compared in the widget's form; the model's CR LF would differ from toPlainText at every
      // break and reset the text on each sync.
      if (widgetText(text) != multi_->toPlainText()) multi_->setPlainText(widgetText(text));
      multi_->setReadOnly(box.locked());
      QTextCursor cursor = multi_->textCursor();
      cursor.setPosition(toWidgetPosition(text, box.selStart()));
      // Both ends are mapped separately because a length can shrink: a selected break is 2 in the
      // model and 1 here. textCursor returned a copy, so nothing shows until setTextCursor.
      cursor.setPosition(toWidgetPosition(text, box.selStart() + box.selLength()), QTextCursor::KeepAnchor);
      multi_->setTextCursor(cursor);
    }
  }

 private:
  void edited(const std::string& text) {
    // The caret is mapped over the new text, as the box still holds the old one at this point.
    const Caret caret = widgetCaret(qs(text));
    act<TextBox>([&](TextBox& box) { editedByWidget(box, text, caret); });
  }

  void caretMoved() {
    if (updating_ || control() == nullptr) return;
    auto& box = static_cast<TextBox&>(*control());
    Updating updating(*this);
    setCaret(box, widgetCaret(qs(box.text())));
  }

  // The widget's caret in positions of the model's text.
  Caret widgetCaret(const QString& modelText) const {
    if (single_ != nullptr) return caretOf(*single_);
    const QTextCursor cursor = multi_->textCursor();
    const int start = toModelPosition(modelText, cursor.selectionStart());
    return {start, toModelPosition(modelText, cursor.selectionEnd()) - start};
  }

  // Exactly one of these two is set, chosen in the constructor from multiLine() and kept for the
  // view's life; the other stays null and tells the methods which widget to use.
  QLineEdit* single_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
};

}  // namespace

ControlView* label(Control& control, FormWindow& window) { return new LabelView(control, window); }
ControlView* textBox(Control& control, FormWindow& window) { return new TextBoxView(control, window); }

}  // namespace kelvaro::ui::views
