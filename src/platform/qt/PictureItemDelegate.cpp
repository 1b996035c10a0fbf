#include "platform/qt/PictureItemDelegate.h"

#include <QAbstractItemView>
#include <QDataStream>
#include <QIODevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <memory>

namespace orbisal {

namespace {

// Room for a few hundred list items' pictures, in KiB.
constexpr int kPictureKiB = 4096;
constexpr int kSizeCount = 4000;

bool Whole(qreal value) { return value == std::round(value); }

// What an item's size is measured from: its text, font, icon, tick and
// their arrangement, and the style that measures.
void WriteMeasures(QDataStream& out, const QStyleOptionViewItem& opt, const QWidget* widget) {
  out << opt.text << opt.font << opt.icon.cacheKey() << opt.rect.size() << static_cast<qint32>(opt.features)
      << static_cast<qint32>(opt.checkState) << opt.decorationSize << static_cast<qint32>(opt.decorationAlignment)
      << static_cast<qint32>(opt.decorationPosition) << static_cast<qint32>(opt.displayAlignment)
      << static_cast<qint32>(opt.textElideMode) << static_cast<qint32>(opt.direction)
      << static_cast<quint64>(reinterpret_cast<quintptr>(widget ? widget->style() : nullptr));
}

// Everything of an item's drawing besides: its state and colours. The
// view's palette is known by its key (a palette changed is a new key); an
// item's own colours come from its data.
void WriteLook(QDataStream& out, const QStyleOptionViewItem& opt, const QModelIndex& index) {
  out << (opt.widget ? opt.widget->palette().cacheKey() : opt.palette.cacheKey())
      << static_cast<qint32>(opt.palette.currentColorGroup()) << static_cast<qint32>(opt.state)
      << static_cast<qint32>(opt.viewItemPosition) << opt.showDecorationSelected << opt.backgroundBrush << index.data(Qt::ForegroundRole);
}

}  // namespace

PictureItemDelegate::PictureItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), pictures_(kPictureKiB), sizes_(kSizeCount) {}

void PictureItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  const QWidget* viewport = view ? view->viewport() : nullptr;
  QPaintDevice* target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
  const qreal ratio = target ? target->devicePixelRatio() : 1.0;
  const QTransform& device = painter->deviceTransform();
  // The picture starts as the background the view has filled in beneath
  // the item; it can only stand for the drawing where that is one solid
  // colour and the copy lands on whole pixels, unblended, at the pixel
  // ratio the view's icons are chosen for.
  const QBrush background = viewport ? viewport->palette().brush(viewport->backgroundRole()) : QBrush();
  // The item with the focus is drawn as it comes: the rounded corners of
  // its focus frame, antialiased, land a shade apart in a picture. There
  // is one such item.
  // The picture has the target's pixel format: a blend rounds by the format
  // it lands in.
  const auto* image = target && target->devType() == QInternal::Image ? static_cast<const QImage*>(target) : nullptr;
  const bool copyable = viewport && image && painter->device() == viewport && viewport->autoFillBackground() &&
                        background.style() == Qt::SolidPattern && background.color().alpha() == 255 &&
                        Whole(ratio) && ratio == viewport->devicePixelRatio() &&
                        painter->worldTransform().type() <= QTransform::TxTranslate &&
                        device.type() <= QTransform::TxScale && Whole(device.dx()) && Whole(device.dy()) &&
                        painter->opacity() == 1.0 &&
                        painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
                        option.rect.isValid() && !(option.state & QStyle::State_HasFocus);
  if (!copyable) {
    ++drawn_;
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  QByteArray key;
  {
    QDataStream out(&key, QIODevice::WriteOnly);
    WriteMeasures(out, opt, option.widget);
    WriteLook(out, opt, index);
    out << background.color() << painter->pen() << painter->font() << painter->brush() << ratio
        << static_cast<qint32>(painter->renderHints()) << static_cast<qint32>(painter->layoutDirection())
        << static_cast<qint32>(image->format());
  }
  if (const QImage* picture = pictures_.object(key)) {
    painter->drawImage(option.rect.topLeft(), *picture);
    return;
  }
  ++drawn_;
  auto picture = std::make_unique<QImage>(option.rect.size() * ratio, image->format());
  picture->setDevicePixelRatio(ratio);
  picture->fill(background.color());
  {
    QPainter p(picture.get());
    p.setPen(painter->pen());
    p.setBrush(painter->brush());
    p.setFont(painter->font());
    p.setLayoutDirection(painter->layoutDirection());
    p.setRenderHints(painter->renderHints());
    QStyleOptionViewItem placed = option;
    placed.rect.moveTopLeft(QPoint(0, 0));
    QStyledItemDelegate::paint(&p, placed, index);
  }
  painter->drawImage(option.rect.topLeft(), *picture);
  const qint64 kib = picture->sizeInBytes() / 1024 + 1;
  pictures_.insert(key, picture.release(), static_cast<qsizetype>(kib));
}

QSize PictureItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.data(Qt::SizeHintRole).isValid()) return QStyledItemDelegate::sizeHint(option, index);
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  QByteArray key;
  {
    QDataStream out(&key, QIODevice::WriteOnly);
    WriteMeasures(out, opt, option.widget);
  }
  if (const QSize* size = sizes_.object(key)) return *size;
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  sizes_.insert(key, new QSize(size));
  return size;
}

}  // namespace orbisal
