// Command buttons, check boxes and option buttons.
#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <type_traits>

#include "platform/forms/buttons.h"
#include "ui/form_window.h"
#include "ui/qt_convert.h"
#include "ui/views/views.h"

namespace kelvaro::ui::views {

namespace {

// A check box or option button whose caption is wider than the control but
// whose height holds two lines or more shows the caption wrapped at words
// beside its indicator, as the original's did; otherwise it draws as usual.
// Either way it takes a tap anywhere it is laid out, not only on its
// indicator and caption: a finger aims at the box the window draws.
template <class Base>
class WrappingCaption : public Base {
 public:
  static constexpr bool kRadio = std::is_same_v<Base, QRadioButton>;

  bool wraps() const {
    return this->sizeHint().width() > this->width() && this->height() >= 2 * QFontMetrics(this->font()).lineSpacing();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!wraps()) return Base::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    QStyle* style = this->style();
    const int width = style->pixelMetric(kRadio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                         &option, this);
    const int height = style->pixelMetric(kRadio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight,
                                          &option, this);
    const int spacing = style->pixelMetric(
        kRadio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &option, this);
    QStyleOptionButton indicator = option;
    indicator.rect = QRect(0, (this->height() - height) / 2, width, height);
    painter.drawPrimitive(kRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, indicator);
    const QRect caption(width + spacing, 0, this->width() - width - spacing, this->height());
    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         this->palette(), this->isEnabled(), this->text(), QPalette::WindowText);
  }
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// A push button that draws a caption too wide for the style's margins in
// its whole face, wrapped at words (see kCrowdedCaptionMargin).
class CaptionButton : public QPushButton {
 public:
  bool crowded() const {
    if (!icon().isNull() || text().isEmpty()) return false;
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    return QFontMetrics(font()).horizontalAdvance(withoutAccessKeys(str(text()))) + 2 * margin > width();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!crowded()) return QPushButton::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const int m = kCrowdedCaptionMargin;
    painter.drawItemText(rect().adjusted(m, m, -m, -m), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::ButtonText);
  }
};

// Caption with its "&" access key underlined (or shown as written, see mnemonicCaption), the default
// button's frame, and for graphical buttons the back colour and picture.
class CommandButtonView : public ControlView {
 public:
  CommandButtonView(Control& control, FormWindow& window) : ControlView(control, window) {
    button_ = new CaptionButton;
    button_->setAutoDefault(false);
    setWidget(button_);
    QObject::connect(button_, &QPushButton::clicked, this,
                     [this] { act<CommandButton>([](CommandButton& b) { b.userClick(); }); });
  }

 protected:
  void syncOwn() override {
    const auto& b = static_cast<const CommandButton&>(*control());
    button_->setText(mnemonicCaption(b, b.caption()));
    button_->setShortcut(QKeySequence());  // the model presses it on Alt and its access key
    button_->setDefault(b.isDefault());
    button_->setIcon(b.style() == 1 && !b.picture().empty() ? QIcon(pictureFile(b.picture())) : QIcon());
    button_->setIconSize(button_->size() * 0.6);
  }
  // A standard button keeps the system's colours; a graphical one shows
  // its BackColor.
  void syncColors() override {
    if (static_cast<const CommandButton&>(*control()).style() == 1) {
      ControlView::syncColors();
    } else {
      button_->setPalette(QPalette());
    }
  }

 private:
  QPushButton* button_;
};

class CheckBoxView : public ControlView {
 public:
  CheckBoxView(Control& control, FormWindow& window) : ControlView(control, window) {
    box_ = new WrappingCaption<QCheckBox>;
    box_->setTristate(true);
    box_->setAutoFillBackground(true);  // its BackColor, as on the original
    setWidget(box_);
    QObject::connect(box_, &QCheckBox::clicked, this, [this] { act<CheckBox>([](CheckBox& c) { c.userClick(); }); });
  }

 protected:
  void syncOwn() override {
    const auto& c = static_cast<const CheckBox&>(*control());
    box_->setText(mnemonicCaption(c, c.caption()));
    static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    box_->setCheckState(kStates[c.value() >= 0 && c.value() <= 2 ? c.value() : 0]);
  }

 private:
  QCheckBox* box_;
};

// The model keeps the group exclusive; Qt's own exclusivity is off so the
// widgets only ever show the model's values.
class OptionButtonView : public ControlView {
 public:
  OptionButtonView(Control& control, FormWindow& window) : ControlView(control, window) {
    radio_ = new WrappingCaption<QRadioButton>;
    radio_->setAutoExclusive(false);
    radio_->setAutoFillBackground(true);
    setWidget(radio_);
    QObject::connect(radio_, &QRadioButton::clicked, this,
                     [this] { act<OptionButton>([](OptionButton& o) { o.userClick(); }); });
  }

 protected:
  void syncOwn() override {
    const auto& o = static_cast<const OptionButton&>(*control());
    radio_->setText(mnemonicCaption(o, o.caption()));
    radio_->setChecked(o.value());
  }

 private:
  QRadioButton* radio_;
};

}  // namespace

ControlView* commandButton(Control& control, FormWindow& window) { return new CommandButtonView(control, window); }
ControlView* checkBox(Control& control, FormWindow& window) { return new CheckBoxView(control, window); }
ControlView* optionButton(Control& control, FormWindow& window) { return new OptionButtonView(control, window); }

}  // namespace kelvaro::ui::views
