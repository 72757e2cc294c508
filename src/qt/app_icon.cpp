/*
 * Supplies the icon through an engine that loads pictures on demand instead of up front. A request
 * is first cut to a square no larger than the biggest stored size, then served from the smallest
 * stored picture that covers it, scaled down if needed and finally styled for its mode. Painting
 * takes the same path as asking for a pixmap, and both fill one cache of decoded pictures.
 */
#include "app_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <map>

namespace {

// Must stay ascending: the search for a size is a binary one, and the last entry serves as the
// upper limit.
constexpr std::array kSizes = {16, 32, 48, 64, 128, 256};

class AppIconEngine : public QIconEngine {
 public:
  QIconEngine* clone() const override { return new AppIconEngine(*this); }
  QString key() const override { return QStringLiteral("TarvenkolmAppIcon"); }
  bool isNull() override { return false; }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : kSizes) sizes.append(QSize(size, size));
    return sizes;
  }

  // As a pixmap icon does: the rendered size itself, or the next larger one made smaller,
  // never one blown up.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The shorter side wins: 300 x 40 gives 40 x 40, and 512 x 512 gives 256 x 256.
    const int side = std::min({size.width(), size.height(), kSizes.back()});
    return QSize(side, side);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty()) return {};
    const QPixmap& source = rendered(actual.width());
    const QPixmap sized = source.size() == actual ? source
                                                  : source.scaled(actual, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation);
    // Disabled or selected, as the style shows any other icon in that state.
    if (mode == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance()))
      return sized;
    QStyleOption option;
    option.palette = QApplication::palette();
    const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, sized, &option);
    return styled.isNull() ? sized : styled;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

 private:
  // The smallest rendered size that is at least 'side'.
  const QPixmap& rendered(int side) {
    // For side 40 this finds 48. The search cannot run past the end, because actualSize() has
    // already limited the side to the last entry.
    const int size = *std::lower_bound(kSizes.begin(), kSizes.end(), side);
    // Only a newly added entry is loaded, so each size is decoded once per engine. The returned
    // reference survives later insertions, as map nodes do not move.
    auto [entry, added] = decoded_.try_emplace(size);
    if (added) entry->second = QPixmap(QStringLiteral(":/icons/%1.png").arg(size));
    return entry->second;
  }

  std::map<int, QPixmap> decoded_;
};

}  // namespace

QIcon appIcon() {
  return QIcon(new AppIconEngine);
}
