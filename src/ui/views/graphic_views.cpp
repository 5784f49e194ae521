// Frames, picture boxes, images, shapes and lines.
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "platform/forms/simple_controls.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"
#include "ui/views/views.h"

namespace kelvaro::ui::views {

namespace {

// A widget drawn by a function (shapes and lines).
class PaintedWidget : public QWidget {
 public:
  std::function<void(QPainter&)> paint;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!paint) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
  }
};

// A view painted by its draw() on a widget the mouse passes through (shapes
// and lines): transparent, painted again on every change of the control.
class PaintedView : public ControlView {
 public:
  PaintedView(Control& control, FormWindow& window) : ControlView(control, window) {
    painted_ = new PaintedWidget;
    painted_->setAttribute(Qt::WA_TransparentForMouseEvents);
    painted_->paint = [this](QPainter& painter) {
      if (this->control() != nullptr) draw(painter);
    };
    setWidget(painted_);
  }

 protected:
  void syncColors() override {}
  void syncOwn() override { painted_->update(); }
  virtual void draw(QPainter& painter) const = 0;

  PaintedWidget* painted_;
};

// A picture file shown by a label; loaded again only when the path changes.
class PictureLabel {
 public:
  void show(QLabel& label, const std::string& path, const ControlView& view) {
    if (path == path_) return;
    path_ = path;
    label.setPixmap(path.empty() ? QPixmap() : QPixmap(view.pictureFile(path)));
  }

 private:
  std::string path_;
};

// The original's frame: an etched line around the area with the caption set
// into its top edge, on the frame's own back colour; without a caption the
// line runs along the top.
class EtchedFrame : public QGroupBox {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = title().isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    if (title().isEmpty()) return;
    const QRect caption(8, 0, metrics.horizontalAdvance(withoutMnemonic()) + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    style()->drawItemText(&painter, caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title());
  }

 private:
  QString withoutMnemonic() const { return QString(title()).remove(QRegularExpression("&(?!&)")); }
};

class FrameView : public ControlView {
 public:
  FrameView(Control& control, FormWindow& window) : ControlView(control, window) {
    box_ = new EtchedFrame;
    box_->setAutoFillBackground(true);
    setWidget(box_);
  }

 protected:
  MouseClicks mouseClicks() const override { return MouseClicks::Here; }
  void syncOwn() override {
    box_->setTitle(mnemonicCaption(*control(), static_cast<const Frame&>(*control()).caption()));
  }

 private:
  QGroupBox* box_;
};

// A sunken panel showing its picture at the top left; a container.
class PictureBoxView : public ControlView {
 public:
  PictureBoxView(Control& control, FormWindow& window) : ControlView(control, window) {
    label_ = new QLabel;
    label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    setWidget(label_);
  }

 protected:
  MouseClicks mouseClicks() const override { return MouseClicks::Here; }
  void syncOwn() override { picture_.show(*label_, static_cast<const PictureBox&>(*control()).picture(), *this); }

 private:
  QLabel* label_;
  PictureLabel picture_;
};

// A picture without a border: at its own size, or stretched to the control.
class ImageView : public ControlView {
 public:
  ImageView(Control& control, FormWindow& window) : ControlView(control, window) {
    label_ = new QLabel;
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(label_);
  }

 protected:
  MouseClicks mouseClicks() const override { return MouseClicks::Here; }
  void syncColors() override {}  // transparent
  void syncOwn() override {
    const auto& image = static_cast<const Image&>(*control());
    label_->setScaledContents(image.stretch());
    picture_.show(*label_, image.picture(), *this);
  }

 private:
  QLabel* label_;
  PictureLabel picture_;
};

// Rectangle, square, oval, circle, rounded rectangle, rounded square; a
// transparent background, the border and the optional solid fill.
class ShapeView : public PaintedView {
 public:
  using PaintedView::PaintedView;

 protected:
  void draw(QPainter& painter) const override {
    const auto& shape = static_cast<const Shape&>(*control());
    const int pen = std::max(1, shape.borderWidth());
    QRectF area = QRectF(painted_->rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    const int kind = shape.shape();
    if (kind == 1 || kind == 3 || kind == 5) {  // the square kinds: centred, the shorter side
      const double side = std::min(area.width(), area.height());
      area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    painter.setPen(QPen(qcolor(shape.borderColor()), pen));
    painter.setBrush(shape.fillStyle() == 0 ? QBrush(qcolor(shape.fillColor())) : Qt::NoBrush);
    if (kind == 2 || kind == 3) {
      painter.drawEllipse(area);
    } else if (kind == 4 || kind == 5) {
      const double radius = std::min(area.width(), area.height()) / 6;
      painter.drawRoundedRect(area, radius, radius);
    } else {
      painter.drawRect(area);
    }
  }
};

// A line between two points of its container: the widget covers the
// points' bounding box with room for the pen.
class LineView : public PaintedView {
 public:
  using PaintedView::PaintedView;

 protected:
  void syncGeometry() override {
    const QRect box = bounds();
    painted_->setGeometry(box);
  }

 private:
  int margin() const { return std::max(1, static_cast<const Line&>(*control()).borderWidth()); }

  QPoint end(int x, int y) const {
    return QPoint(scale().toPixels(x), scale().toPixelsY(y));
  }

  QRect bounds() const {
    const auto& line = static_cast<const Line&>(*control());
    return QRect(end(line.x1(), line.y1()), end(line.x2(), line.y2()))
        .normalized()
        .adjusted(-margin(), -margin(), margin(), margin());
  }

  void draw(QPainter& painter) const override {
    const auto& line = static_cast<const Line&>(*control());
    const QPoint origin = bounds().topLeft();
    painter.setPen(QPen(qcolor(line.borderColor()), margin()));
    painter.drawLine(end(line.x1(), line.y1()) - origin, end(line.x2(), line.y2()) - origin);
  }
};

}  // namespace

ControlView* frame(Control& control, FormWindow& window) { return new FrameView(control, window); }
ControlView* pictureBox(Control& control, FormWindow& window) { return new PictureBoxView(control, window); }
ControlView* image(Control& control, FormWindow& window) { return new ImageView(control, window); }
ControlView* shape(Control& control, FormWindow& window) { return new ShapeView(control, window); }
ControlView* line(Control& control, FormWindow& window) { return new LineView(control, window); }

}  // namespace kelvaro::ui::views
