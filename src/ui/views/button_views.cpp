// Command buttons, check boxes and option buttons.
#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/buttons.h"
#include "ui/form_window.h"
#include "ui/qt_convert.h"
#include "ui/views/views.h"

namespace kelvaro::ui::views {

namespace {

// Caption with its "&" access key underlined (Qt reads "&" the same way), the default
// button's frame, and for graphical buttons the back colour and picture.
class CommandButtonView : public ControlView {
 public:
  CommandButtonView(Control& control, FormWindow& window) : ControlView(control, window) {
    button_ = new QPushButton;
    button_->setAutoDefault(false);
    setWidget(button_);
    QObject::connect(button_, &QPushButton::clicked, this,
                     [this] { act<CommandButton>([](CommandButton& b) { b.userClick(); }); });
  }

 protected:
  void syncOwn() override {
    const auto& b = static_cast<const CommandButton&>(*control());
    button_->setText(qs(b.caption()));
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
    box_ = new QCheckBox;
    box_->setTristate(true);
    box_->setAutoFillBackground(true);  // its BackColor, as on the original
    setWidget(box_);
    QObject::connect(box_, &QCheckBox::clicked, this, [this] { act<CheckBox>([](CheckBox& c) { c.userClick(); }); });
  }

 protected:
  void syncOwn() override {
    const auto& c = static_cast<const CheckBox&>(*control());
    box_->setText(qs(c.caption()));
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
    radio_ = new QRadioButton;
    radio_->setAutoExclusive(false);
    radio_->setAutoFillBackground(true);
    setWidget(radio_);
    QObject::connect(radio_, &QRadioButton::clicked, this,
                     [this] { act<OptionButton>([](OptionButton& o) { o.userClick(); }); });
  }

 protected:
  void syncOwn() override {
    const auto& o = static_cast<const OptionButton&>(*control());
    radio_->setText(qs(o.caption()));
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
