/*
 * Carries pictures between Qt and the program's own image type: a form's window is grabbed into
 * rows of 32-bit pixels, and such a picture is drawn on a printer page or into a PDF. Both
 * directions use the same ARGB32 layout, so a capture prints without conversion. Setup and Print
 * share one printer object, so the page chosen in the first holds in the second.
 */
#include "desktop/desktop_capture.h"

#include <QApplication>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <cstring>

#include "support/runtime_error.h"

namespace rovindel::desktop {

forms::Image DesktopCapture::Capture(forms::Form& form) {
  QWidget& window = windows_.ViewOf(form).Window();
  if (!window.isVisible())
    throw RuntimeError(err::InvalidCall, "The window \"" + form.Caption() + "\" is not shown, so it has no picture.");
  const QImage grabbed = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  // Converting a null image gives a null image, so this one test covers both the grab and the
  // conversion.
  if (grabbed.isNull()) throw RuntimeError(err::InvalidCall, "The desktop gave no picture of the window.");
  forms::Image picture{grabbed.width(), grabbed.height(), {}};
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(picture.pixels.data() + static_cast<size_t>(y) * picture.width, grabbed.constScanLine(y),
                static_cast<size_t>(picture.width) * sizeof(uint32_t));
  return picture;
}

QtPrinting::QtPrinting(std::filesystem::path pdf) : pdf_(std::move(pdf)) {}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
QtPrinting::~QtPrinting() = default;

// Made at the first use: asking the system for its printers can take a while.
QPrinter& QtPrinting::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool QtPrinting::Setup() {
  QPageSetupDialog dialog(&Printer(), QApplication::activeWindow());
  dialog.setWindowModality(Qt::ApplicationModal);
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrinting::Print(const forms::Image& picture, const std::string& title) {
  if (picture.empty()) throw RuntimeError(err::InvalidCall, "There is no picture to print.");
  if (pdf_.empty()) {
    QPrintDialog dialog(&Printer(), QApplication::activeWindow());
    dialog.setWindowModality(Qt::ApplicationModal);
    // A cancelled dialog returns false; failures to print throw instead.
    if (dialog.exec() != QDialog::Accepted) return false;
  } else {
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(QString::fromStdString(pdf_.string()));
  }
  Printer().setDocName(QString::fromStdString(title));
  // This image borrows the picture's pixels without copying them, so the picture must stay
  // unchanged until the painter ends.
  const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                     static_cast<qsizetype>(picture.width) * sizeof(uint32_t), QImage::Format_ARGB32);
  QPainter painter;
  if (!painter.begin(&Printer())) throw RuntimeError(err::PathFileAccess, "The printer could not be started.");
  // The whole window on one page, as large as the page takes it.
  const QRect page = painter.viewport();
  QSize size = image.size();
  // Drawing stays in image pixels while the viewport does the scaling: an 800 by 600 picture on a
  // 4000 by 6000 page fills 4000 by 3000 from the top left corner.
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  painter.setWindow(image.rect());
  painter.drawImage(0, 0, image);
  if (!painter.end()) throw RuntimeError(err::PathFileAccess, "The printer did not take the page.");
  return true;
}

}  // namespace rovindel::desktop
