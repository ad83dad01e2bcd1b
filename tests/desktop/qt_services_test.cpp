// The toolkit services as the designer meets them: real modal dialogs whose
// buttons give the program's answers, and the system clipboard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <set>

#include "desktop/modal_dialogs.h"
#include "desktop/qt_services.h"
#include "support/temp_dir.h"

namespace rovindel::desktop {
namespace {

namespace mb = forms::msgbox;
using testing::ModalAnswerer;

// One row gives the style passed to MsgBox, what the box must then show, the button to press and
// the answer the program must get back.
struct BoxCase {
  const char* name;
  int style;
  std::set<QMessageBox::StandardButton> buttons;
  QMessageBox::StandardButton defaultButton;
  QMessageBox::Icon icon;
  QMessageBox::StandardButton press;  // NoButton: the designer closes the box
  int answer;
};

// MsgBox blocks until its box closes, so the checks on the box run inside that call, from the
// answerer's timer. The answer itself can only be compared after MsgBox returns.
TEST(QtMessageBoxes, ShowTheStylesButtonsAndGiveThePressedOnesAnswer) {
  using B = QMessageBox::StandardButton;
  // The default-button styles count from one in the order the buttons are listed: DefaultButton2
  // on Yes, No, Cancel gives No, and DefaultButton3 on Abort, Retry, Ignore gives Ignore. Rows
  // without such a style expect the first button.
  const BoxCase cases[] = {
      {"ok only", mb::OkOnly | mb::Information, {B::Ok}, B::Ok, QMessageBox::Information, B::Ok, mb::Ok},
      {"question, second default", mb::YesNoCancel | mb::Question | mb::DefaultButton2, {B::Yes, B::No, B::Cancel},
       B::No, QMessageBox::Question, B::Cancel, mb::Cancel},
      {"third default", mb::AbortRetryIgnore | mb::Critical | mb::DefaultButton3, {B::Abort, B::Retry, B::Ignore},
       B::Ignore, QMessageBox::Critical, B::Retry, mb::Retry},
      {"warning yes", mb::YesNo | mb::Exclamation | mb::SystemModal, {B::Yes, B::No}, B::Yes, QMessageBox::Warning,
       B::Yes, mb::Yes},
      {"closed with cancel offered", mb::OkCancel, {B::Ok, B::Cancel}, B::Ok, QMessageBox::NoIcon, B::NoButton,
       mb::Cancel},
  };
  for (const BoxCase& c : cases) {
    QtMessageBoxes boxes;
    // Must be armed before MsgBox is called, since nothing after that call runs while the box is
    // up.
    ModalAnswerer answer([&](QWidget& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      // A failed ASSERT leaves only this lambda, with the box still open; the answerer then
      // reports that and dismisses it, so MsgBox still returns.
      ASSERT_NE(box, nullptr) << c.name;
      std::set<QMessageBox::StandardButton> shown;
      for (QAbstractButton* button : box->buttons()) shown.insert(box->standardButton(button));
      EXPECT_EQ(shown, c.buttons) << c.name;
      EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.name;
      EXPECT_EQ(box->icon(), c.icon) << c.name;
      EXPECT_TRUE(box->isModal()) << c.name;
      EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), mb::IsSystemModal(c.style)) << c.name;
      EXPECT_EQ(box->windowTitle(), "Rovindel") << c.name;
      // The program's carriage returns break the lines.
      EXPECT_EQ(box->text(), "First line\nsecond line") << c.name;
      // Escape stands for closing the box without choosing. The row that does this offers Cancel,
      // so Cancel is the answer expected.
      if (c.press == B::NoButton) QTest::keyClick(box, Qt::Key_Escape);
      else box->button(c.press)->click();
    });
    EXPECT_EQ(boxes.MsgBox("First line\rsecond line", c.style), c.answer) << c.name;
  }
}

TEST(QtCommonDialogs, OpenShowsTheFiltersAndGivesTheChosenFile) {
  testing::TempDir dir;
  const auto design = dir / "spur.rvd";
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // dialog lists the folder.
  std::ofstream(design) << "x";
  forms::FileDialogRequest request;
  request.title = "Open Design";
  // Descriptions and patterns alternate between the bars. The pattern *.* must reach the dialog as
  // a plain *, in both the filter list and the selected filter.
  request.filter = "Design files (*.rvd)|*.rvd|All files (*.*)|*.*";
  // Counts from one, so 2 selects "All files", not the first filter.
  request.filterIndex = 2;
  request.initialDirectory = dir.path().string();
  QtCommonDialogs dialogs;
  {
    ModalAnswerer answer([&](QWidget& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(files->windowTitle(), "Open Design");
      EXPECT_EQ(files->nameFilters(), (QStringList{"Design files (*.rvd)", "All files (*)"}));
      EXPECT_EQ(files->selectedNameFilter(), "All files (*)");
      EXPECT_EQ(files->directory().absolutePath(), QString::fromStdString(dir.path().string()));
      // Typed as a designer does: selectFile leaves the name field alone
      // while it has the focus, which depends on what ran before.
      auto* name = files->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText(QString::fromStdString(design.filename().string()));
      // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the file
      // dialog's own accept still runs.
      static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(dialogs.ShowOpen(request), design.string());
  }
  {
    // An answerer stops polling after its first dialog, so the second ShowOpen needs one of its
    // own. Cancelling must give no value at all, not an empty path.
    ModalAnswerer answer([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    EXPECT_EQ(dialogs.ShowOpen(request), std::nullopt);
  }
}

// The test never creates gear.rvd, so accepting raises no question about replacing it. The prompt
// is checked through the dialog's option instead: flags 0 must set DontConfirmOverwrite, and
// kOverwritePrompt must leave it unset.
TEST(QtCommonDialogs, SaveAddsTheDefaultExtensionAndAsksBeforeReplacingOnlyWhenTold) {
  testing::TempDir dir;
  QtCommonDialogs dialogs;
  for (int flags : {0, kOverwritePrompt}) {
    forms::FileDialogRequest request;
    request.filter = "Design files (*.rvd)|*.rvd";
    request.fileName = (dir / "gear").string();
    request.defaultExtension = "rvd";
    request.flags = flags;
    ModalAnswerer answer([&](QWidget& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
      EXPECT_EQ(files->testOption(QFileDialog::DontConfirmOverwrite), flags == 0) << flags;
      static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(dialogs.ShowSave(request), (dir / "gear.rvd").string()) << flags;
  }
}

TEST(QtCommonDialogs, PrinterSetUpCancelledAnswersFalse) {
  QtCommonDialogs dialogs;
  ModalAnswerer answer([](QWidget& dialog) {
    EXPECT_NE(qobject_cast<QDialog*>(&dialog), nullptr);
    static_cast<QDialog&>(dialog).reject();
  });
  EXPECT_FALSE(dialogs.ShowPrinter());
}

TEST(QtClipboard, HoldsOneThingAtATime) {
  QtClipboard clipboard;
  clipboard.SetText("28 teeth");
  EXPECT_EQ(clipboard.GetText(), "28 teeth");

  // Four different pixels, so swapped rows, columns or colour channels would show in the
  // comparison.
  forms::Image image{2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}};
  clipboard.SetImage(image);
  const forms::Image back = clipboard.GetImage();
  EXPECT_EQ(back.width, 2);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);
  // The text set earlier must be gone once the image is placed, not kept beside it.
  EXPECT_EQ(clipboard.GetText(), "");

  clipboard.Clear();
  EXPECT_TRUE(clipboard.GetImage().empty());
}

}  // namespace
}  // namespace rovindel::desktop
