#include "platform/qt/StandardIconOnDemand.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <vector>

namespace orbisal {

namespace {

struct SizedFile {
  QString path;
  QSize size;  // the picture's size in the file
};

// The icons the common style makes of one file per size, smallest first, in
// the order the style adds them (the pick below depends on that order only
// where two pictures are as large, which none of these has).
struct FileSet {
  QStyle::StandardPixmap which;
  const char* themed;  // the icon theme's name for it, which the style asks for first
  const char* stem;
  std::vector<int> sizes;
};

const std::vector<FileSet>& FileSets() {
  static const std::vector<FileSet> sets = {
      {QStyle::SP_FileDialogDetailedView, "view-list-details", "viewdetailed", {16, 32, 128}},
  };
  return sets;
}

const FileSet* FileSetOf(const QStyle& style, QStyle::StandardPixmap which) {
  // Fusion draws the common style's pictures unless the icon theme has one
  // of its own.
  if (style.name() != QLatin1String("fusion")) return nullptr;
  for (const FileSet& set : FileSets()) {
    if (set.which != which) continue;
    if (QGuiApplication::desktopSettingsAware() && QIcon::hasThemeIcon(QLatin1String(set.themed))) return nullptr;
    return &set;
  }
  return nullptr;
}

int Area(QSize s) { return s.width() * s.height(); }

class FilesBySizeEngine final : public QIconEngine {
 public:
  explicit FilesBySizeEngine(std::vector<SizedFile> files) : files_(std::move(files)), decoded_(files_.size()) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // An icon of the one picked file hands out what an icon of all of them
    // would: the same picture, scaled and shaded for the mode alike.
    return Decoded(Pick(size)).pixmap(size, 1.0, mode, state);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize actual = files_[Pick(size)].size;
    if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    // As the style's icon: its pictures are all of the normal, off look.
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
      for (const SizedFile& file : files_) sizes.append(file.size);
    return sizes;
  }

  bool isNull() override { return files_.empty(); }
  QIconEngine* clone() const override { return new FilesBySizeEngine(*this); }

 private:
  // The smallest picture at least as large as `size`, or else the largest:
  // each file in turn against the best so far, as the style's icon picks.
  std::size_t Pick(QSize size) const {
    const int wanted = Area(size);
    std::size_t best = 0;
    for (std::size_t i = 1; i < files_.size(); ++i) {
      const int a = Area(files_[i].size), b = Area(files_[best].size);
      const int chosen = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
      if (chosen == a) best = i;
    }
    return best;
  }

  const QIcon& Decoded(std::size_t index) {
    QIcon& icon = decoded_[index];
    if (icon.isNull()) icon.addFile(files_[index].path, files_[index].size);
    return icon;
  }

  std::vector<SizedFile> files_;
  std::vector<QIcon> decoded_;  // each file's own icon, once asked for
};

}  // namespace

bool DecodesOnDemand(const QStyle& style, QStyle::StandardPixmap which) { return FileSetOf(style, which); }

QIcon StandardIconOnDemand(const QStyle& style, QStyle::StandardPixmap which) {
  const FileSet* set = FileSetOf(style, which);
  if (!set) return style.standardIcon(which);
  std::vector<SizedFile> files;
  for (int size : set->sizes)
    files.push_back({QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                         .arg(QLatin1String(set->stem))
                         .arg(size),
                     QSize(size, size)});
  return QIcon(new FilesBySizeEngine(std::move(files)));
}

}  // namespace orbisal
