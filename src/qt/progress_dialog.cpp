/*
 * Shows a progress record as a tree, one row per exercise type, with child rows where a type
 * covers several kinds. The constructor reads the record once and fills the rows; each row's share
 * of right answers travels as item data to a delegate, which paints it as a bar behind the text.
 * Nothing is kept for later updates, so a new record, day or zoom needs a new dialog.
 */
#include "progress_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <bit>
#include <cmath>

#include "exercise/kinds.h"
#include "progress/day_text.h"
#include "progress/kind_names.h"
#include "progress/mastery.h"

namespace {

constexpr int kShareRole = Qt::UserRole;  // right / tried, or nothing when never tried
constexpr QSize kClassicSize{760, 470};

// Right of tried as a bar behind the words that say it.
class ShareBar : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Works on a copy because initStyleOption() fills in the index's text, font and state, and the
    // given option is const.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    // The row's background (selected or not), then the bar, then the words over it.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    // The view uses the same painter for other cells, so pen, brush and font are restored at the
    // end.
    painter->save();
    const QVariant share = index.data(kShareRole);
    if (share.isValid()) {
      const QRect frame = cell.rect.adjusted(2, 2, -3, -3);
      painter->setPen(QColor(120, 120, 120));
      painter->setBrush(QColor(255, 221, 221));  // the wrong part
      painter->drawRect(frame);
      // The outline is one pixel wide, so the green part starts one pixel inside it and has width
      // - 1 pixels to fill. A cell 100 wide gives a frame of 95, and a share of 0.5 then paints 47
      // of the 94 inner pixels.
      QRect right = frame.adjusted(1, 1, 0, 0);
      right.setWidth(static_cast<int>(std::lround((frame.width() - 1) * share.toDouble())));
      painter->fillRect(right, QColor(150, 220, 150));
      painter->setPen(Qt::black);
    } else {
      // Without a bar the words lie directly on the row's background, so their colour has to
      // follow the selection; over the bar they are black either way.
      painter->setPen(cell.palette.color(
          cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    }
    painter->setFont(cell.font);
    painter->drawText(cell.rect, Qt::AlignCenter, cell.text);
    painter->restore();
  }
};

QString text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString resultText(int right, int tried) {
  if (tried == 0) return QStringLiteral("–");
  return QStringLiteral("%1 von %2 richtig").arg(right).arg(tried);
}

// Fills every column but the name. A kind never tried gets no share at all, which avoids dividing
// by zero and makes the delegate leave out the bar, so it looks different from a share of 0.
void fill(QTreeWidgetItem* item, const KindProgress& kind, Day today) {
  item->setText(ProgressDialog::Result, resultText(kind.right, kind.tried()));
  if (kind.tried() > 0) {
    item->setData(ProgressDialog::Result, kShareRole, double(kind.right) / kind.tried());
    item->setText(ProgressDialog::Last, QString::fromStdString(germanDayText(kind.lastPractised)));
  } else {
    item->setText(ProgressDialog::Last, QStringLiteral("–"));
  }
  item->setText(ProgressDialog::State, text(masteryWord(mastery(kind, today))));
}

}  // namespace

ProgressDialog::ProgressDialog(const ProgressRecord& record, Day today, double zoom,
                               QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Lernstand"));
  QFont zoomed = font();
  // A QFont sized in points reports a pixel size of -1, so the zoom is applied to whichever unit
  // the font uses.
  if (zoomed.pixelSize() > 0)
    zoomed.setPixelSize(static_cast<int>(std::lround(zoomed.pixelSize() * zoom)));
  else
    zoomed.setPointSizeF(zoomed.pointSizeF() * zoom);
  // Set before the child widgets are made, which then take over the zoomed font.
  setFont(zoomed);

  auto* intro = new QLabel(
      QStringLiteral("Gezählt wird, was beim ersten Prüfen richtig war. „sicher“: mindestens "
                     "4 der letzten 5 richtig, die letzte vor höchstens 30 Tagen."),
      this);
  intro->setWordWrap(true);

  table = new QTreeWidget(this);
  table->setObjectName("Lernstandtabelle");
  table->setAccessibleName(QStringLiteral("Lernstand"));
  table->setColumnCount(4);
  table->setHeaderLabels({QStringLiteral("Aufgabe"), QStringLiteral("Richtig beim ersten Prüfen"),
                          QStringLiteral("Stand"), QStringLiteral("Zuletzt geübt")});
  // The view does not take ownership of a delegate, so the table is given as its parent.
  table->setItemDelegateForColumn(Result, new ShareBar(table));
  table->setRootIsDecorated(true);
  table->setUniformRowHeights(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int tag = 1; tag <= kTagCount; ++tag) {
    auto* type = new QTreeWidgetItem(table, {text(typeName(tag))});
    const KindSet kinds = kindMask(tag);
    // With a single bit set, the bit's position is the kind's number: a mask of binary 1000 stands
    // for kind 3. Such a type needs no child rows and shows the kind's own figures.
    if (std::popcount(kinds) == 1) {
      fill(type, record.of(std::countr_zero(kinds)), today);
      continue;
    }
    // A type of several kinds: its kinds below it, the type with their sum.
    KindProgress sum;
    for (int kind = 1; kind <= kKindCount; ++kind) {
      if ((kinds & kindBit(kind)) == 0) continue;
      const KindProgress& k = record.of(kind);
      fill(new QTreeWidgetItem(type, {text(kindName(kind))}), k, today);
      // Counts are added up, not shares: 3 of 4 and 1 of 6 make 4 of 10, a bar of 40 %.
      sum.right += k.right;
      sum.wrong += k.wrong;
      // Untried kinds are left out, so the type's date is the latest among the kinds really
      // practised.
      if (k.tried() > 0) sum.lastPractised = std::max(sum.lastPractised, k.lastPractised);
    }
    fill(type, sum, today);
    // Has to follow fill(), which has just written a state worked out from the sum.
    type->setText(State, QString());  // a state belongs to a kind
    type->setExpanded(true);
  }
  // With the last section's stretching off, the result column alone takes the spare width, and its
  // bars grow with the window.
  table->header()->setStretchLastSection(false);
  for (int column : {Name, State, Last})
    table->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  table->header()->setSectionResizeMode(Result, QHeaderView::Stretch);
  table->setCurrentItem(table->topLevelItem(0));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setText(QStringLiteral("Schließen"));
  close->setAccessibleName(QStringLiteral("Schließen"));
  // The Close button has the reject role, so pressing it arrives as rejected() and not as
  // accepted().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(table);
  layout->addWidget(buttons);
  resize(static_cast<int>(std::lround(kClassicSize.width() * zoom)),
         static_cast<int>(std::lround(kClassicSize.height() * zoom)));
}
