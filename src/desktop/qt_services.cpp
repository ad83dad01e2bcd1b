/*
 * Puts the toolkit's message boxes, file, print and help dialogs and clipboard onto Qt, converting
 * strings, styles, filters and pixels on the way in and out. Both file choices build their own
 * QFileDialog and hand it to one shared routine, which applies the request and runs it. Dialogs
 * run a nested event loop, so each call blocks until answered. Nothing is kept between calls; the
 * shared state is Qt's own, the active window and the system clipboard, so a running QApplication
 * is needed.
 */
#include "desktop/qt_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>
#include <array>
#include <cstring>

namespace rovindel::desktop {

namespace {

namespace mb = forms::msgbox;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The program breaks its lines with a carriage return.
QString PromptText(const std::string& text) {
  QString out = ToQString(text);
  // The pair goes first: replacing single returns first would turn "\r\n" into two line breaks.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QChar('\r'), QChar('\n'));
  return out;
}

struct AnswerButton {
  int answer;
  QMessageBox::StandardButton button;
};
// Read in both directions: from the offered answers to the buttons to add, and from the pressed
// button back to the answer.
constexpr std::array<AnswerButton, 7> kAnswerButtons = {{{mb::Ok, QMessageBox::Ok},
                                                         {mb::Cancel, QMessageBox::Cancel},
                                                         {mb::Abort, QMessageBox::Abort},
                                                         {mb::Retry, QMessageBox::Retry},
                                                         {mb::Ignore, QMessageBox::Ignore},
                                                         {mb::Yes, QMessageBox::Yes},
                                                         {mb::No, QMessageBox::No}}};

QMessageBox::Icon IconOf(int style) {
  switch (mb::Icon(style)) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The toolkit's filter, "Design files (*.rvd)|*.rvd|All files (*.*)|*.*", as
// Qt's name filters, "Design files (*.rvd)" and "All files (*)".
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = ToQString(filter).split('|');
  QStringList out;
  // Parts come in pairs, description then patterns. A last description without patterns is
  // dropped, and an empty filter gives one part, so the loop never runs and the list stays empty.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // The description often repeats the patterns in brackets; Qt reads the
    // patterns from the brackets, so they are put there once, from the
    // pattern part.
    if (description.endsWith(')') && description.contains('('))
      description = description.left(description.lastIndexOf('(')).trimmed();
    QStringList patterns;
    // The toolkit's "*.*" took every file, those without a dot too.
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
      patterns << (pattern.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : pattern.trimmed());
    // For "Design files (*.rvd)|*.rvd" the description was cut to "Design files" and gets
    // "(*.rvd)" back here. Several patterns, split at semicolons, are joined with spaces, as Qt
    // expects.
    out << QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
  }
  return out;
}

// A modal dialog comes before the active window, so that a box raised from within a dialog belongs
// to that dialog. The result is null when the program has neither.
QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// Sets up the dialog both file choices share and runs it.
std::optional<std::string> RunFileDialog(QFileDialog& dialog, const forms::FileDialogRequest& request) {
  if (!request.title.empty()) dialog.setWindowTitle(ToQString(request.title));
  if (!request.initialDirectory.empty()) dialog.setDirectory(ToQString(request.initialDirectory));
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The request counts filters from 1. With two filters, 2 selects filters[1], while 0 or 3
    // falls back to filters[0].
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog.selectNameFilter(filters[index - 1]);
  }
  // The proposed name may carry its folder.
  if (!request.fileName.empty()) {
    const QFileInfo proposed(ToQString(request.fileName));
    // Set after the initial directory, so the folder of an absolute name wins over it. The folder
    // of a relative name is not used; only its last part is proposed.
    if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }
  if (!request.defaultExtension.empty()) {
    QString suffix = ToQString(request.defaultExtension);
    // ".rvd" and "rvd" give the same suffix, which Qt adds to a chosen name that has none.
    if (suffix.startsWith('.')) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
  }
  dialog.setWindowModality(Qt::ApplicationModal);
  // Cancelling gives no value, which callers can tell apart from a chosen path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

int QtMessageBoxes::Show(const forms::Message& message) {
  QMessageBox box(IconOf(message.style), ToQString(message.title), PromptText(message.prompt), QMessageBox::NoButton,
                  DialogParent());
  // Qt would otherwise guess the format, and a prompt containing tags could be shown as rich text.
  box.setTextFormat(Qt::PlainText);
  for (const AnswerButton& a : kAnswerButtons)
    if (mb::Offers(message.style, a.answer)) box.addButton(a.button);
  for (const AnswerButton& a : kAnswerButtons)
    if (a.answer == mb::DefaultAnswer(message.style)) box.setDefaultButton(a.button);
  // Escape and the window's close control then count as pressing Cancel.
  if (mb::Offers(message.style, mb::Cancel)) box.setEscapeButton(QMessageBox::Cancel);
  box.setWindowModality(Qt::ApplicationModal);
  // A system-modal box must not hide behind another program's window.
  if (mb::IsSystemModal(message.style)) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.exec();
  // With no button clicked this is NoButton, which matches no row of the table, so the fallback
  // after the loop decides the answer.
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const AnswerButton& a : kAnswerButtons)
    if (a.button == pressed && mb::Offers(message.style, a.answer)) return a.answer;
  return mb::Offers(message.style, mb::Cancel) ? mb::Cancel : mb::DefaultAnswer(message.style);
}

std::optional<std::string> QtCommonDialogs::ShowOpen(const forms::FileDialogRequest& request) {
  QFileDialog dialog(DialogParent(), QStringLiteral("Open"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Without the flag, a name that does not exist yet can be returned, so the caller must be ready
  // for a missing file.
  dialog.setFileMode((request.flags & kFileMustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  return RunFileDialog(dialog, request);
}

std::optional<std::string> QtCommonDialogs::ShowSave(const forms::FileDialogRequest& request) {
  QFileDialog dialog(DialogParent(), QStringLiteral("Save As"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The toolkit asked before replacing a file only when told to.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & kOverwritePrompt) == 0);
  return RunFileDialog(dialog, request);
}

bool QtCommonDialogs::ShowPrinter() {
  QPrinter printer;
  QPrintDialog dialog(&printer, DialogParent());
  dialog.setWindowModality(Qt::ApplicationModal);
  return dialog.exec() == QDialog::Accepted;
}

// An empty name and a folder are treated like a missing file: the designer gets a warning and
// nothing is opened.
void QtCommonDialogs::ShowHelp(const forms::HelpRequest& request) {
  const QFileInfo file(ToQString(request.helpFile));
  if (request.helpFile.empty() || !file.isFile()) {
    QMessageBox::warning(DialogParent(), QString::fromUtf8(forms::kApplicationTitle),
                         QStringLiteral("The help file \"%1\" cannot be found.").arg(ToQString(request.helpFile)));
    return;
  }
  // The path is made absolute because a relative one would give a URL without a full location.
  QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

// A local file as well as a web address.
bool OpenAddress(const std::string& address) {
  // fromUserInput turns an absolute path into a file URL and adds a scheme to a bare host name.
  return QDesktopServices::openUrl(QUrl::fromUserInput(ToQString(address)));
}

// The path is empty when Qt cannot determine the location.
std::filesystem::path DocumentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

std::string QtClipboard::GetText() const { return QGuiApplication::clipboard()->text().toStdString(); }

void QtClipboard::SetImage(const forms::Image& image) {
  // An image without content empties the clipboard, so the earlier content does not survive.
  if (image.empty()) {
    Clear();
    return;
  }
  // ARGB32 holds one 32-bit value a pixel, matching the elements of the pixel array. That array
  // must hold width times height values, rows packed from the top: at width 4, row 2 starts at
  // element 8.
  QImage picture(image.width, image.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(picture.scanLine(y), image.pixels.data() + static_cast<size_t>(y) * image.width,
                static_cast<size_t>(image.width) * sizeof(uint32_t));
  QGuiApplication::clipboard()->setImage(picture);
}

forms::Image QtClipboard::GetImage() const {
  // Converting first makes each row width times four bytes, whatever format the clipboard
  // delivered, which the row copy below relies on.
  const QImage picture = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
  forms::Image image;
  // Without an image on the clipboard the conversion stays null, and the caller gets a
  // default-constructed image.
  if (picture.isNull()) return image;
  image.width = picture.width();
  image.height = picture.height();
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(image.pixels.data() + static_cast<size_t>(y) * image.width, picture.constScanLine(y),
                static_cast<size_t>(image.width) * sizeof(uint32_t));
  return image;
}

}  // namespace rovindel::desktop
