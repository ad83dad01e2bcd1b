// The desktop's capture and printer under the offscreen platform: the
// window's own picture, written as PNG and read back by Qt's reader, the
// clipboard, and a print into a PDF file of one page.
#include "desktop/desktop_capture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "controls/main_window_controls.h"
#include "desktop/qt_services.h"
#include "platform/system/png.h"
#include "support/atomic_file.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel::desktop {
namespace {

// Shares one form, its desktop windows and a capture between two tests that carry the form's
// picture out of the program and back. Each test shows the form, captures it into an image and
// hands that image to a consumer: the PNG encoder, the clipboard or the printer. The result is
// then read back independently. Showing comes first, since capturing a hidden form throws.
class DesktopCaptureTest : public ::testing::Test {
 protected:
  DesktopCaptureTest() {
    form_.AttachWindowSystem(windows_);
    windows_.ViewOf(form_);
  }
  // Unloads the form while the window system it is attached to still exists: windows_ is declared
  // after form_ and so is destroyed before it.
  ~DesktopCaptureTest() override { form_.Unload(); }

  MainWindowControls form_;
  DesktopWindows windows_;
  // Must stay below windows_, which it is built from.
  DesktopCapture capture_{windows_};
  testing::TempDir folder_;
};

TEST_F(DesktopCaptureTest, TheWindowsPictureIsAReadablePngOfItsSize) {
  EXPECT_THROW(capture_.Capture(form_), RuntimeError) << "a window not shown has no picture";
  form_.Show();
  const QWidget& window = windows_.ViewOf(form_).Window();
  const forms::Image picture = capture_.Capture(form_);
  EXPECT_EQ(picture.width, window.width());
  EXPECT_EQ(picture.height, window.height());
  const std::filesystem::path file = folder_.path() / "main.png";
  WriteFileAtomically(file, sys::EncodePng(picture));
  QImage read;
  ASSERT_TRUE(read.load(QString::fromStdString(file.string()), "PNG"));
  read = read.convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(read.size(), window.size());
  // Pixels are stored row by row, so (x, y) is at y * width + x. The two opposite corners and an
  // inner point would show up a flipped picture or a wrong row length.
  for (const auto& [x, y] : {std::pair{0, 0}, {picture.width / 2, picture.height / 3}, {picture.width - 1, picture.height - 1}})
    EXPECT_EQ(read.pixel(x, y), picture.pixels[static_cast<size_t>(y) * picture.width + x]) << x << ", " << y;
  QtClipboard clipboard;
  clipboard.SetImage(picture);
  EXPECT_EQ(clipboard.GetImage().pixels, picture.pixels);
}

TEST_F(DesktopCaptureTest, PrintFormPrintsOnePageOfPdf) {
  form_.Show();
  const forms::Image picture = capture_.Capture(form_);
  const std::filesystem::path pdf = folder_.path() / "printed.pdf";
  QtPrinting printing(pdf);
  EXPECT_TRUE(printing.Print(picture, "Rovindel"));
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  ASSERT_TRUE(text.starts_with("%PDF-")) << pdf;
  // The character after "/Page" must not be an s, which keeps the "/Pages" tree node out of the
  // count.
  const std::regex page(R"(/Type\s*/Page[^s])");
  EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()), 1);
  // A printer that cannot start says so.
  QtPrinting nowhere(folder_.path() / "no folder" / "printed.pdf");
  EXPECT_THROW(nowhere.Print(picture, "Rovindel"), RuntimeError);
  // An empty image is refused even by the printer that has just printed a page.
  EXPECT_THROW(printing.Print(forms::Image{}, "Rovindel"), RuntimeError);
}

}  // namespace
}  // namespace rovindel::desktop
