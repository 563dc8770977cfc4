#include "platform/printer.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt.h"

namespace parlemo {

void PrintPages(Window& window, std::string_view title, int pageCount,
                const std::function<void(Graphics& g, int page)>& drawPage) {
  constexpr double kUnitsPerInch = 72;
  constexpr double kMargin = 30;

  Deferred::runAll();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(toQt(title));
  printer.setPageMargins({kMargin, kMargin, kMargin, kMargin}, QPageLayout::Point);
  QPrintDialog dialog(&printer, &window.widget());
  dialog.setOption(QPrintDialog::PrintPageRange, false);
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  window.widget().activateWindow();

  QPainter painter;
  if (!confirmed || !painter.begin(&printer)) return;
  const double scale = printer.resolution() / kUnitsPerInch;
  painter.scale(scale, scale);
  const Size paper = fromQt(printer.pageLayout().paintRectPoints()).size();
  for (int page = 0; page < pageCount; ++page) {
    if (page > 0) printer.newPage();
    Graphics graphics;
    const Graphics::Painting painting(graphics, painter, paper);
    drawPage(graphics, page);
  }
}

}  // namespace parlemo
