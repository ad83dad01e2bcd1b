// Small forms on the desktop: a form placed by its geometry, a box sized for
// what it holds, a picture box painted from its display list, the life of a
// window (modal, closed by the designer) and an error that ends a handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "desktop/desktop_windows.h"
#include "desktop/form_view.h"
#include "desktop/modal_dialogs.h"
#include "desktop/qt_environment.h"
#include "platform/forms/picture_box.h"
#include "support/runtime_error.h"

namespace rovindel::desktop {
namespace {

using forms::ControlKind;
using forms::RGB;

// A dialog laid out by geometry: a frame with a field and a button in it,
// and a picture beside the frame. All sizes in twips, 15 to the pixel.
struct Dialog : forms::Form {
  Dialog() : forms::Form("frmDialog", "Dialog") {}
  forms::Control fraData{*this, "fraData", ControlKind::Frame,
                         {.text = "Data", .left = 150, .top = 150, .width = 3000, .height = 1500}};
  forms::Control txtValue{*this, "txtValue", ControlKind::TextBox,
                          {.container = "fraData", .text = "1.5", .left = 150, .top = 300, .width = 1200, .height = 300}};
  forms::Control cmdOK{*this, "cmdOK", ControlKind::CommandButton,
                       {.container = "fraData", .text = "OK", .left = 1500, .top = 900, .width = 1200, .height = 375}};
  forms::PictureBox picShape{*this, "picShape", {.left = 3300, .top = 150, .width = 3000, .height = 1500}};
};

bool IsDark(const QColor& c) { return c.red() + c.green() + c.blue() < 3 * 128; }

// Whether any pixel within `radius` of `at` is dark: antialiasing spreads a
// thin line over neighbouring pixels.
bool DarkNear(const QImage& image, QPointF at, int radius = 2) {
  for (int dx = -radius; dx <= radius; ++dx)
    for (int dy = -radius; dy <= radius; ++dy) {
      const QPoint p(static_cast<int>(std::lround(at.x())) + dx, static_cast<int>(std::lround(at.y())) + dy);
      if (image.rect().contains(p) && IsDark(image.pixelColor(p))) return true;
    }
  return false;
}

TEST(FormWindow, PlacesControlsByTheirGeometryInsideTheirContainer) {
  Dialog dialog;
  FormView view(dialog);
  QWidget* frame = view.WidgetOf(dialog.fraData);
  QWidget* value = view.WidgetOf(dialog.txtValue);
  EXPECT_EQ(value->parentWidget(), frame);
  EXPECT_EQ(value->geometry(), QRect(10, 20, 80, 20));
  EXPECT_EQ(frame->geometry(), QRect(10, 10, 200, 100));
  EXPECT_EQ(view.WidgetOf(dialog.picShape)->geometry(), QRect(220, 10, 200, 100));
  dialog.txtValue.Move(300, 300, 1500, 300);
  EXPECT_EQ(value->geometry(), QRect(20, 20, 100, 20));
  EXPECT_EQ(qobject_cast<QLineEdit*>(value)->text(), "1.5");
}

// A form laid out in rows: a box whose text the program sets before the
// window first shows.
struct Note : forms::Form {
  Note() : forms::Form("frmNote", "Note") {}
  forms::Control txtNote{*this, "txtNote", ControlKind::TextBox};
};

// A name shows whole; a long path scrolls in its box rather than widening
// the window past the screen.
TEST(FormWindow, ABoxShowsANameWholeAndKeepsALongPathInsideTheScreen) {
  const QString name = QStringLiteral("Company Standard #1 of the gear shop");
  const QString path = QStringLiteral("/home/designer/") + QString("very long folder name/").repeated(20) + "part.rvd";
  for (const QString& text : {name, path}) {
    Note note;
    FormView view(note);
    note.txtNote.SetText(text.toStdString());
    note.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view.Window()));
    const auto* box = qobject_cast<QLineEdit*>(view.WidgetOf(note.txtNote));
    const int needs = box->fontMetrics().horizontalAdvance(text);
    if (text == name) EXPECT_GT(box->width(), needs) << "the name is cut";
    else EXPECT_LT(box->width(), needs);
    EXPECT_LE(view.Window().width(), kDesignerScreen.width());
  }
}

TEST(FormWindow, PaintsThePictureFromItsDisplayList) {
  Dialog dialog;
  FormView view(dialog);
  auto& pic = dialog.picShape;
  pic.BackColor = RGB(255, 255, 255);
  pic.Box(150, 150, 750, 750, RGB(255, 0, 0), true);  // pixels 10 to 50
  pic.DrawWidth = 3;
  pic.Line(0, 1350, 3000, 1350, RGB(0, 0, 0));  // along pixel row 90
  // A quarter arc from three o'clock counter-clockwise to twelve, radius 30
  // pixels about pixel (160, 50).
  pic.Arc(2400, 750, 450, RGB(0, 0, 0), 0, std::numbers::pi / 2);
  pic.FillStyle = forms::kFillSolid;
  pic.FillColor = RGB(0, 0, 255);
  pic.Circle(1500, 600, 150, RGB(0, 0, 255));  // a blue disc about pixel (100, 40)
  pic.ForeColor = RGB(0, 0, 0);
  pic.CurrentX = 600;
  pic.CurrentY = 1050;
  pic.Print("MMMM");

  const QImage image = view.WidgetOf(pic)->grab().toImage();
  ASSERT_EQ(image.size(), QSize(200, 100));
  EXPECT_EQ(image.pixelColor(30, 30), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(100, 40), QColor(0, 0, 255));
  EXPECT_TRUE(IsDark(image.pixelColor(120, 90)));
  const double r = 30, quarter = std::numbers::pi / 4;
  EXPECT_TRUE(DarkNear(image, {160 + r * std::cos(quarter), 50 - r * std::sin(quarter)}))
      << "the arc runs through the upper right";
  EXPECT_FALSE(DarkNear(image, {160 - r * std::cos(quarter), 50 + r * std::sin(quarter)}))
      << "and not through the lower left";
  bool text = false;
  for (int x = 40; x < 100; ++x)
    for (int y = 70; y < 84; ++y) text = text || IsDark(image.pixelColor(x, y));
  EXPECT_TRUE(text) << "the printed text shows below and right of (40, 70)";

  pic.Cls();
  const QImage cleared = view.WidgetOf(pic)->grab().toImage();
  EXPECT_EQ(cleared.pixelColor(30, 30), QColor(255, 255, 255));
  EXPECT_EQ(cleared.pixelColor(120, 90), QColor(255, 255, 255));
}

TEST(FormWindow, MouseOnAPictureArrivesInThePicturesOwnScale) {
  Dialog dialog;
  FormView view(dialog);
  auto& pic = dialog.picShape;
  pic.Scale(-10, 5, 10, -5);  // origin in the middle, y up
  std::vector<std::pair<double, double>> downs;
  int clicks = 0;
  pic.MouseDown = [&](int button, int, double x, double y) {
    EXPECT_EQ(button, forms::kLeftButton);
    downs.emplace_back(x, y);
  };
  pic.Click = [&] { ++clicks; };
  QWidget* widget = view.WidgetOf(pic);
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(100, 50));
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(150, 25));
  EXPECT_EQ(downs, (std::vector<std::pair<double, double>>{{0, 0}, {5, 2.5}}));
  EXPECT_EQ(clicks, 2);
}

TEST(FormWindow, ModalFormRunsUntilHidden) {
  Dialog dialog;
  DesktopWindows windows;
  dialog.AttachWindowSystem(windows);
  QWidget& window = windows.ViewOf(dialog).Window();
  bool wasModal = false;
  QTimer::singleShot(0, [&] {
    wasModal = window.isVisible() && window.isModal();
    dialog.Hide();
  });
  dialog.Show(forms::ShowMode::Modal);
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(dialog.IsModal());
}

TEST(FormWindow, ClosingTheWindowUnloadsTheFormUnlessItRefuses) {
  Dialog dialog;
  FormView view(dialog);
  dialog.Show();
  dialog.txtValue.SetText("2.5");
  int16_t refuse = 1;
  dialog.Form_QueryUnload = [&](int16_t& cancel) { cancel = refuse; };
  view.Window().close();
  EXPECT_TRUE(dialog.IsLoaded());
  EXPECT_TRUE(view.Window().isVisible());

  refuse = 0;
  view.Window().close();
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_FALSE(view.Window().isVisible());
  // Unloading put the field back to its design-time text.
  EXPECT_EQ(qobject_cast<QLineEdit*>(view.WidgetOf(dialog.txtValue))->text(), "1.5");
}

TEST(FormWindow, AnErrorThatEndsAHandlerIsShownAndTheWindowLivesOn) {
  Dialog dialog;
  FormView view(dialog);
  dialog.Show();
  dialog.cmdOK.Click = [] { throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument"); };
  QString shown;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  qobject_cast<QPushButton*>(view.WidgetOf(dialog.cmdOK))->click();
  EXPECT_EQ(shown, "Invalid procedure call or argument");
  EXPECT_TRUE(view.Window().isVisible());
}

// A dialog laid out in rows: a field and a Cancel button.
struct Question : forms::Form {
  Question() : forms::Form("frmQuestion", "Question") {}
  forms::Control txtValue{*this, "txtValue", ControlKind::TextBox, {.text = "1.5"}};
  forms::Control cmdCancel{*this, "cmdCancel", ControlKind::CommandButton, {.text = "&Cancel"}};
};

// Opened from a window in the middle of the screen, a dialog stands centred
// over it; opened from one that runs off the screen's bottom right corner,
// it still stands wholly on the screen.
TEST(FormWindow, ADialogOpensOverItsOpenerWhollyOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* name;
    QPoint at;
    bool centred;
  } cases[] = {{"in the middle", screen.center() - QPoint(300, 200), true},
               {"off the bottom right", screen.bottomRight() - QPoint(150, 100), false}};
  for (const auto& c : cases) {
    QWidget opener;
    opener.setGeometry(QRect(c.at, QSize(600, 400)));
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener)) << c.name;
    Question question;
    DesktopWindows windows;
    question.AttachWindowSystem(windows);
    testing::ModalAnswerer answer([&](QWidget& dialog) {
      const QRect frame = dialog.frameGeometry();
      EXPECT_TRUE(screen.contains(frame)) << c.name;
      if (c.centred) {
        EXPECT_LE((frame.center() - opener.frameGeometry().center()).manhattanLength(), 1) << c.name;
      }
      question.Unload();
    });
    question.Show(forms::ShowMode::Modal);
  }
}

// Escape in a dialog is its Cancel button, or its close box where it has
// none; a window that is no dialog keeps the key for its controls.
TEST(FormWindow, EscapeCancelsADialog) {
  DesktopWindows windows;
  Question question;
  question.AttachWindowSystem(windows);
  int cancels = 0;
  question.cmdCancel.Click = [&] {
    ++cancels;
    question.Unload();
  };
  testing::ModalAnswerer cancel([&](QWidget&) {
    QTest::keyClick(windows.ViewOf(question).WidgetOf(question.txtValue), Qt::Key_Escape);
  });
  question.Show(forms::ShowMode::Modal);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(question.IsLoaded());

  Note note;
  note.AttachWindowSystem(windows);
  testing::ModalAnswerer close([&](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  note.Show(forms::ShowMode::Modal);
  EXPECT_FALSE(note.IsLoaded());

  Note modeless;
  FormView view(modeless);
  modeless.Show();
  QTest::keyClick(view.WidgetOf(modeless.txtNote), Qt::Key_Escape);
  EXPECT_TRUE(modeless.IsLoaded());
  EXPECT_TRUE(view.Window().isVisible());
}

// A window of labels only, like a splash window: no control takes the focus.
struct Notice : forms::Form {
  Notice() : forms::Form("frmNotice", "Notice") {}
  forms::Control lblText{*this, "lblText", ControlKind::Label,
                         {.text = "Press a key", .left = 150, .top = 150, .width = 3000, .height = 300}};
};

TEST(FormWindow, AKeyReachesTheWindowOnlyWhenNoControlHasTheFocus) {
  Notice notice;
  FormView noticeView(notice);
  notice.Show();
  std::vector<int16_t> keys;
  notice.Form_KeyPress = [&](int16_t& key) {
    keys.push_back(key);
    notice.Unload();
  };
  QTest::keyClick(&noticeView.Window(), Qt::Key_X);
  EXPECT_EQ(keys, (std::vector<int16_t>{'x'}));
  EXPECT_FALSE(notice.IsLoaded());

  // A key typed into a field is the field's, not also the window's.
  Dialog dialog;
  FormView dialogView(dialog);
  dialog.Show();
  int windowKeys = 0;
  dialog.Form_KeyPress = [&](int16_t&) { ++windowKeys; };
  dialog.txtValue.SetFocus();
  QTest::keyClick(dialogView.WidgetOf(dialog.txtValue), Qt::Key_5);
  EXPECT_EQ(windowKeys, 0);
}

}  // namespace
}  // namespace rovindel::desktop
