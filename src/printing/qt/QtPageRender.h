#pragma once

// Recorded pages drawn with QPainter: on a picture for the preview and for
// PNG or JPEG files, on a PDF file with its origin at the paper's edge, and
// on a printer with its origin at the printable area, as a printer's own
// page coordinates have it.

#include "printing/engine/DisplayList.h"
#include "printing/engine/PaperSize.h"
#include "printing/engine/TextMeasurer.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

class QPainter;
class QPagedPaintDevice;

#include <memory>

namespace orbisal::printing {

QColor ToQColor(Colour bgr);
// The font at its em height in page units.
QFont ToQFont(const Font& font);
QImage ToQImage(const Picture& picture);
PictureRef FromQImage(const QImage& image);

// Measures with the real fonts (fontconfig maps "Arial" to Liberation Sans).
// Pages ask for the same texts in the same fonts many times over (every
// year of a grid, each size a fitting tries), so each answer is kept.
class QtTextMeasurer : public TextMeasurer {
 public:
  QtTextMeasurer();
  int TextWidth(const Font& font, std::string_view text) const override;
  int TextHeight(const Font& font) const override;
  InkBand Ink(const Font& font, std::string_view text) const override;

 private:
  struct Memo;
  std::shared_ptr<Memo> memo_;
};

// Draws `page` with `painter` at `pixelsPerUnit` device pixels per 0.1 mm,
// placed on its sheet as PlaceOnSheet says: fitted into the printable area
// inside the page's margins. The painter's origin stands at `sheetOrigin`
// units from the sheet's top-left corner: the paper's edge for a picture or
// PDF file, the printable area's corner for a printer.
void ReplayPage(QPainter& painter, const RecordedPage& page, double pixelsPerUnit, QPointF sheetOrigin = {});

// The page as a white picture at `dpi`.
QImage RenderPageImage(const RecordedPage& page, double dpi);

// Writes the page as a one-page PDF of its own paper size; false when the
// file cannot be written.
bool WritePagePdf(const RecordedPage& page, const QString& path);
// PNG or JPEG by the file's suffix, at `dpi`.
bool WritePageImage(const RecordedPage& page, const QString& path, double dpi = 300);
// Draws the pages on an open paged device (a printer): one sheet each.
void PaintPages(QPagedPaintDevice& device, const std::vector<RecordedPage>& pages);

}  // namespace orbisal::printing
