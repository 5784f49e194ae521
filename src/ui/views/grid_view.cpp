// The grid: a table view over the model's cells. The first fixed row and
// column are the table's headers; further fixed rows and columns are shaded
// cells. The model's current cell and selection are shown as the view's.
#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "platform/forms/grid.h"
#include "platform/value/numbers.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"
#include "ui/views/views.h"

namespace kelvaro::ui::views {

namespace {

constexpr int kGeneralAlignment = 9;
constexpr int kDefaultRowHeight = 240;  // twips
constexpr Qt::Alignment kCellAlignments[] = {
    Qt::AlignLeft | Qt::AlignTop,      Qt::AlignLeft | Qt::AlignVCenter,    Qt::AlignLeft | Qt::AlignBottom,
    Qt::AlignHCenter | Qt::AlignTop,   Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignBottom,
    Qt::AlignRight | Qt::AlignTop,     Qt::AlignRight | Qt::AlignVCenter,   Qt::AlignRight | Qt::AlignBottom,
};

// General alignment: numbers to the right, other text to the left.
Qt::Alignment cellAlignment(int alignment, const std::string& text) {
  if (alignment >= 0 && alignment < kGeneralAlignment) return kCellAlignments[alignment];
  return (IsNumeric(Variant(text)) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A heading keeps its column's side but stands in the middle of the header,
// which is one row high as in the original but has the style's wider margins:
// top or bottom alignment there would cut the text.
Qt::Alignment headingAlignment(int alignment) {
  return (cellAlignment(alignment, {}) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

class GridTableModel : public QAbstractTableModel {
 public:
  explicit GridTableModel(const Grid& grid) : grid_(&grid) { remember(); }

  void detach() {
    beginResetModel();
    grid_ = nullptr;
    endResetModel();
  }
  int headerRows() const { return grid_ != nullptr && grid_->fixedRows() > 0 ? 1 : 0; }
  int headerCols() const { return grid_ != nullptr && grid_->fixedCols() > 0 ? 1 : 0; }

  // Cells changed: a new shape resets the view, the same shape repaints.
  void cellsChanged() {
    if (grid_ == nullptr) return;
    if (shapeChanged()) {
      beginResetModel();
      remember();
      endResetModel();
    } else if (rowCount() > 0 && columnCount() > 0) {
      emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
      emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
  }

  int rowCount(const QModelIndex& = {}) const override { return grid_ ? std::max(0, grid_->rows() - headerRows()) : 0; }
  int columnCount(const QModelIndex& = {}) const override {
    return grid_ ? std::max(0, grid_->cols() - headerCols()) : 0;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (grid_ == nullptr) return {};
    const int row = index.row() + headerRows();
    const int col = index.column() + headerCols();
    switch (role) {
      case Qt::DisplayRole:
        return qs(grid_->textMatrix(row, col));
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(cellAlignment(grid_->colAlignment(col), grid_->textMatrix(row, col)));
      case Qt::BackgroundRole:
        if (row < grid_->fixedRows() || col < grid_->fixedCols()) return QColor(qcolor(colors::kButtonFace));
        return {};
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (grid_ == nullptr) return {};
    const bool across = orientation == Qt::Horizontal;
    const int row = across ? 0 : section + headerRows();
    const int col = across ? section + headerCols() : 0;
    if (role == Qt::DisplayRole) return qs(grid_->textMatrix(row, col));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(headingAlignment(grid_->colAlignment(col)));
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (grid_ == nullptr) return Qt::NoItemFlags;
    const bool fixed = index.row() + headerRows() < grid_->fixedRows() || index.column() + headerCols() < grid_->fixedCols();
    return fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }

 private:
  bool shapeChanged() const {
    return grid_->rows() != rows_ || grid_->cols() != cols_ || headerRows() != headerRows_ || headerCols() != headerCols_;
  }
  void remember() {
    rows_ = grid_->rows();
    cols_ = grid_->cols();
    headerRows_ = headerRows();
    headerCols_ = headerCols();
  }

  const Grid* grid_;
  int rows_ = 0, cols_ = 0, headerRows_ = 0, headerCols_ = 0;
};

// A table that shows the model's current cell also once it takes the focus:
// the table's own would make its first cell current, a row the model's pick
// is not while the pick is in the fixed rows (a listing just filled).
class GridTable : public QTableView {
 public:
  std::function<void()> focusTaken;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QTableView::focusInEvent(event);
    if (focusTaken) focusTaken();
  }
};

class GridView : public ControlView {
 public:
  GridView(Control& control, FormWindow& window) : ControlView(control, window) {
    table_ = new GridTable;
    cells_ = new GridTableModel(static_cast<const Grid&>(control));
    cells_->setParent(table_);
    table_->setModel(cells_);
    // The user's clicks go to the model, which moves the current cell.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table_->setWordWrap(false);
    for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()}) {
      header->setSectionResizeMode(QHeaderView::Fixed);
      header->setSectionsClickable(true);
      header->setHighlightSections(false);
    }
    setWidget(table_);
    // The corner above the fixed column is the heading of that column.
    corner_ = table_->findChild<QAbstractButton*>();
    connectUser();
    table_->focusTaken = [this] {
      if (const Control* shown = this->control())
        showSelection(static_cast<const Grid&>(*shown), cells_->headerRows(), cells_->headerCols());
    };
  }

  // Cells change often (a report fills thousands): only the table follows.
  void itemsChanged() override {
    cells_->cellsChanged();
    if (corner_ != nullptr) corner_->update();
    if (control() != nullptr) showSelection(static_cast<const Grid&>(*control()), cells_->headerRows(), cells_->headerCols());
  }

  // Dragging with the left button held extends the selection (SelChange).
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == corner_ && event->type() == QEvent::Paint) {
      paintCorner();
      return true;
    }
    if (event->type() == QEvent::MouseMove && control() != nullptr && watched == table_->viewport()) {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      const QModelIndex index = table_->indexAt(mouse.position().toPoint());
      if ((mouse.buttons() & Qt::LeftButton) && index.isValid()) {
        const int row = index.row() + cells_->headerRows();
        const int col = index.column() + cells_->headerCols();
        act<Grid>([=](Grid& g) {
          g.setRowSel(row);
          g.setColSel(col);
        });
      }
    }
    return ControlView::eventFilter(watched, event);
  }

  // The table may paint again before it is deleted: it must not read the grid.
  void detach() override {
    ControlView::detach();
    cells_->detach();
  }

  void propertyChanged(std::string_view property) override {
    if (property == "Rows" || property == "Cols" || property == "FixedRows" || property == "FixedCols" ||
        property == "ColAlignment") {
      cells_->cellsChanged();
    }
    ControlView::propertyChanged(property);
  }

 protected:
  void syncOwn() override {
    const auto& grid = static_cast<const Grid&>(*control());
    const int headerRows = cells_->headerRows();
    const int headerCols = cells_->headerCols();
    table_->horizontalHeader()->setVisible(headerRows > 0);
    table_->verticalHeader()->setVisible(headerCols > 0);
    const int rowHeight = std::max(scale().toPixelsY(kDefaultRowHeight), table_->fontMetrics().height() + 2);
    const int linesHeight = std::max(rowHeight, scale().toPixelsY(grid.rowHeight()));
    table_->verticalHeader()->setDefaultSectionSize(linesHeight);
    table_->horizontalHeader()->setFixedHeight(rowHeight);
    for (int col = headerCols; col < grid.cols(); ++col) {
      table_->setColumnWidth(col - headerCols, scale().toPixels(grid.colWidth(col)));
    }
    if (headerCols > 0) table_->verticalHeader()->setFixedWidth(scale().toPixels(grid.colWidth(0)));
    showSelection(grid, headerRows, headerCols);
    table_->verticalScrollBar()->setValue(std::max(0, grid.topRow() - grid.fixedRows()));
    // The selected cells in the grid's own colours, also while it has no focus.
    QPalette palette = table_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Highlight, qcolor(grid.backColorSel()));
      palette.setColor(group, QPalette::HighlightedText, qcolor(grid.foreColorSel()));
    }
    if (palette != table_->palette()) table_->setPalette(palette);
    if (corner_ != nullptr) corner_->update();
  }

 private:
  // The heading of the fixed first column, drawn as the other headings are.
  void paintCorner() {
    QStylePainter painter(corner_);
    const QHeaderView* headings = table_->horizontalHeader();
    painter.setFont(headings->font());
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.fontMetrics = headings->fontMetrics();
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.state |= QStyle::State_Raised;
    if (const auto* grid = static_cast<const Grid*>(control()); grid != nullptr && cells_->headerRows() > 0) {
      option.text = qs(grid->cellText(0, 0));
      option.textAlignment = headingAlignment(grid->colAlignment(0));
    }
    painter.drawControl(QStyle::CE_Header, option);
  }

  void showSelection(const Grid& grid, int headerRows, int headerCols) {
    QItemSelectionModel* selection = table_->selectionModel();
    selection->clearSelection();
    const int top = std::max(0, std::min(grid.row(), grid.rowSel()) - headerRows);
    const int bottom = std::max(grid.row(), grid.rowSel()) - headerRows;
    const int left = std::max(0, std::min(grid.col(), grid.colSel()) - headerCols);
    const int right = std::max(grid.col(), grid.colSel()) - headerCols;
    if (bottom >= 0 && right >= 0 && bottom < cells_->rowCount() && right < cells_->columnCount()) {
      selection->select(QItemSelection(cells_->index(top, left), cells_->index(bottom, right)),
                        QItemSelectionModel::Select);
    }
    const QModelIndex current = cells_->index(grid.row() - headerRows, grid.col() - headerCols);
    if (current.isValid()) selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    else selection->clearCurrentIndex();
  }

  void connectUser() {
    QObject::connect(table_, &QTableView::pressed, this, [this](const QModelIndex& index) {
      const int row = index.row() + cells_->headerRows();
      const int col = index.column() + cells_->headerCols();
      act<Grid>([=](Grid& g) { g.userClickCell(row, col); });
    });
    // The second press of a double click on the same cell.
    QObject::connect(table_, &QTableView::doubleClicked, this,
                     [this] { act<Grid>([](Grid& g) { g.userSecondClick(); }); });
    // A press on a header is a press on the fixed row or column (MouseRow 0),
    // on the corner a press on the cell of both.
    if (corner_ != nullptr) {
      QObject::connect(corner_, &QAbstractButton::pressed, this,
                       [this] { act<Grid>([](Grid& g) { g.userClickCell(0, 0); }); });
    }
    QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
      act<Grid>([this, section](Grid& g) { g.userClickCell(0, section + cells_->headerCols()); });
    });
    QObject::connect(table_->verticalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
      act<Grid>([this, section](Grid& g) { g.userClickCell(section + cells_->headerRows(), 0); });
    });
    // Scrolling moves TopRow.
    QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
      if (updating_ || control() == nullptr) return;
      Updating updating(*this);
      auto& grid = static_cast<Grid&>(*control());
      grid.setTopRow(value + grid.fixedRows());
    });
  }

  GridTable* table_;
  GridTableModel* cells_;
  QAbstractButton* corner_ = nullptr;
};

}  // namespace

ControlView* grid(Control& control, FormWindow& window) { return new GridView(control, window); }

}  // namespace kelvaro::ui::views
