// The main window as the designer sees it: its widgets mirror the control
// model, and what the designer does on them reaches the model's events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <iostream>
#include <vector>

#include "controls/main_window_controls.h"
#include "desktop/form_view.h"
#include "desktop/part_drawing.h"
#include "support/temp_dir.h"

namespace rovindel::desktop {
namespace {

class MainWindowView : public ::testing::Test {
 protected:
  template <typename W>
  W* Widget(const forms::Control& control) {
    W* widget = qobject_cast<W*>(view.WidgetOf(control));
    EXPECT_NE(widget, nullptr) << control.FullName();
    return widget;
  }

  // Shows the window and makes it the active one, so the focus moves as on
  // a desktop.
  void ShowActive() {
    form.Show();
    view.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view.Window()));
  }

  MainWindowControls form;
  FormView view{form};
};

TEST_F(MainWindowView, SpurPageRendersAndFieldsFollowTheModelBothWays) {
  form.Show();
  ASSERT_TRUE(view.Window().isVisible());
  ASSERT_EQ(Widget<QTabWidget>(form.SSTab1)->currentIndex(), 0);

  // The page as a picture: the read-only backlash field shows in the
  // read-only colour where the field sits.
  QWidget* page = view.PageContent(0);
  ASSERT_NE(page, nullptr);
  const testing::ArtefactDir folder("desktop");
  const auto png = folder / "spur-page.png";
  ASSERT_TRUE(page->grab().save(QString::fromStdString(png.string())));
  std::cout << "spur page: " << png.string() << "\n";
  const QImage image(QString::fromStdString(png.string()));
  ASSERT_FALSE(image.isNull());
  auto* backlash = Widget<QLineEdit>(form.txtBacklash);
  ASSERT_TRUE(backlash->isVisible());
  const QPoint inField = backlash->mapTo(page, QPoint(backlash->width() - 6, backlash->height() / 2));
  EXPECT_EQ(image.pixelColor(inField), QColor(240, 245, 245));
  // Fields of the other pages are not on it.
  EXPECT_FALSE(Widget<QLineEdit>(form.txtBevelFaceWidth)->isVisible());

  // A change in the model shows in the widget.
  EXPECT_EQ(backlash->text(), "0.0050in");
  form.txtBacklash.SetText("0.0100in");
  EXPECT_EQ(backlash->text(), "0.0100in");

  // A typed change reaches the model as the toolkit reported it: a key
  // press and a change per key, Enter as key 13.
  std::vector<int> keys;
  std::vector<std::string> changes;
  auto& teeth = form.txtPinionNumberofTeeth;
  teeth.KeyPress = [&](int16_t& key) { keys.push_back(key); };
  teeth.Change = [&] { changes.push_back(teeth.Text()); };
  auto* teethField = Widget<QLineEdit>(teeth);
  QTest::keyClicks(teethField, "\b\b24");
  QTest::keyClick(teethField, Qt::Key_Return);
  EXPECT_EQ(teeth.Text(), "24");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "", "2", "24"}));
  EXPECT_EQ(keys, (std::vector<int>{8, 8, '2', '4', 13}));

  // A locked field takes no typing, on either side.
  QTest::keyClicks(backlash, "9");
  EXPECT_EQ(form.txtBacklash.Text(), "0.0100in");
  EXPECT_EQ(backlash->text(), "0.0100in");
}

// A rack is a gear of 999 teeth: the box the designer types them in says so.
TEST_F(MainWindowView, TheGearsTeethSayHowToMakeARack) {
  form.Show();
  for (const forms::Control* box : {&form.txtGearNumberofTeeth, &form.txtPinionNumberofTeeth}) {
    const QString tip = Widget<QLineEdit>(*box)->toolTip();
    EXPECT_TRUE(tip.contains("999 gear teeth") && tip.contains("make a rack")) << tip.toStdString();
  }
}

// The preview grows with the window; its drawing stays at the scale of
// the picture box's own size, so what the program drew stays where it was.
TEST_F(MainWindowView, PreviewGrowsWithTheWindowAndKeepsItsDrawingScale) {
  form.Show();
  QWidget* preview = view.WidgetOf(form.picTooth);
  ASSERT_NE(preview, nullptr);
  form.picTooth.ScaleReset();
  form.picTooth.Line(0, 1500, 3000, 1500, 255);  // red, 200 pixels along y = 100
  // A one-pixel line on a pixel edge is painted across two rows, half red.
  const auto redAt = [&](int x, int y) {
    const QImage image = preview->grab().toImage();
    for (int row : {y - 1, y, y + 1}) {
      const QColor c = image.pixelColor(x, row);
      if (c.red() > 200 && c.green() < 180 && c.blue() < 180) return true;
    }
    return false;
  };
  view.Window().resize(900, 600);
  QCoreApplication::processEvents();
  const int before = preview->width();
  EXPECT_TRUE(redAt(100, 100));
  view.Window().resize(1366, 700);
  QCoreApplication::processEvents();
  EXPECT_GT(preview->width(), before);
  EXPECT_GE(preview->width(), static_cast<int>(form.picTooth.Width / forms::kTwipsPerPixel));
  EXPECT_TRUE(redAt(100, 100));
  EXPECT_FALSE(redAt(300, 100));
}

TEST_F(MainWindowView, FieldsSitInTheirFrameOnTheirPageWithTheirLabel) {
  auto* gearData = view.WidgetOf(form.fraTab1(5));
  EXPECT_EQ(qobject_cast<QGroupBox*>(gearData)->title(), "Gear Data");
  EXPECT_TRUE(gearData->isAncestorOf(view.WidgetOf(form.txtBacklash)));
  EXPECT_TRUE(view.PageContent(0)->isAncestorOf(gearData));
  // A control inside a picture goes with the picture.
  EXPECT_TRUE(view.PageContent(0)->isAncestorOf(view.WidgetOf(form.lblPicMFG)));
  EXPECT_TRUE(view.PageContent(7)->isAncestorOf(view.WidgetOf(form.txtBore(2))));

  // The worm's tooth count: its label, and its up-down beside it.
  QWidget* wormPage = view.PageContent(5);
  const auto labels = wormPage->findChildren<QLabel*>();
  const auto label = std::find_if(labels.begin(), labels.end(),
                                  [](const QLabel* l) { return l->text() == "Number of teeth:"; });
  ASSERT_NE(label, labels.end());
  QWidget* field = view.WidgetOf(form.txtWorm(0));
  QWidget* arrows = view.WidgetOf(form.sbWormNumberofTeeth);
  EXPECT_EQ(field->parentWidget(), arrows->parentWidget());
  EXPECT_EQ((*label)->parentWidget(), field->parentWidget()->parentWidget());
}

// The note of a hub the bushing's table makes larger than typed stands on
// the mounting page in words, wrapped to the page, and only while there is one.
TEST_F(MainWindowView, TheBushingHubNoteShowsOnTheMountingPageOnlyWhenThereIsOne) {
  form.Show();
  Widget<QTabWidget>(form.SSTab1)->setCurrentIndex(7);
  auto* note = Widget<QLabel>(form.lblBushingHubNote);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(view.PageContent(7)->isAncestorOf(note));
  EXPECT_FALSE(note->isVisible());
  const std::string text =
      "The SH Bushing 0.500 to 1.688 Bore needs a hub of 68.2752mm; hub 1 is built to that, not to the 60.0000mm typed.";
  form.lblBushingHubNote.SetCaption(text);
  QApplication::processEvents();
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(), text);
  EXPECT_LE(note->geometry().right(), note->parentWidget()->width());
  form.lblBushingHubNote.SetCaption("");
  QApplication::processEvents();
  EXPECT_FALSE(note->isVisible());
}

TEST_F(MainWindowView, ButtonsAndBoxesReportClicksAndShowTheModelsValue) {
  int clicks = 0;
  form.chkInternal.Click = [&] { ++clicks; };
  auto* internal = Widget<QCheckBox>(form.chkInternal);
  internal->click();
  EXPECT_EQ(form.chkInternal.Value(), forms::kChecked);
  EXPECT_EQ(clicks, 1);
  form.chkInternal.SetValue(forms::kGrayed);
  EXPECT_EQ(internal->checkState(), Qt::PartiallyChecked);
  // Clicks step the box as the toolkit did (grayed, checked, unchecked,
  // checked), not through Qt's three states.
  for (int expected : {forms::kChecked, forms::kUnchecked, forms::kChecked}) {
    internal->click();
    EXPECT_EQ(form.chkInternal.Value(), expected);
    EXPECT_EQ(internal->checkState(), expected == forms::kChecked ? Qt::Checked : Qt::Unchecked);
  }
  EXPECT_EQ(clicks, 5);
  form.chkInternal.Enabled = false;
  EXPECT_FALSE(internal->isEnabled());

  // Options of one group clear each other through the model.
  Widget<QRadioButton>(form.optWormCreate(1))->click();
  EXPECT_EQ(form.optWormCreate(1).Value(), 1);
  EXPECT_EQ(form.optWormCreate(0).Value(), 0);
  EXPECT_FALSE(Widget<QRadioButton>(form.optWormCreate(0))->isChecked());

  int exits = 0;
  form.cmdExit.Click = [&] { ++exits; };
  Widget<QAbstractButton>(form.cmdExit)->click();
  EXPECT_EQ(exits, 1);
}

TEST_F(MainWindowView, ListTakesAChoiceOnlyWhenItsOpeningUnlockedIt) {
  auto& gearType = form.cmbGearType;
  int clicks = 0;
  gearType.Click = [&] { ++clicks; };
  auto* box = Widget<QComboBox>(gearType);
  EXPECT_EQ(box->currentText(), "Spur");

  // Locked: a choice made with the keyboard is refused and undone.
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(gearType.ListIndex(), 0);
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(clicks, 0);

  // Opening the list runs DropDown, which unlocks it for the choice.
  gearType.DropDown = [&] { gearType.Locked = false; };
  box->showPopup();
  box->hidePopup();
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(gearType.ListIndex(), 1);
  EXPECT_EQ(gearType.Text(), "Helical R.H.");
  EXPECT_EQ(clicks, 1);

  gearType.SetListIndex(2);
  EXPECT_EQ(box->currentText(), "Helical L.H.");
  // A list shows a text of its own apart from its items.
  EXPECT_EQ(Widget<QComboBox>(form.cmbBevelDiametralPitch)->currentText(), "5 Diametral Pitch");
  form.cmbGearDP.AddItem("8");
  form.cmbGearDP.AddItem("10");
  form.cmbGearDP.SetListIndex(1);
  EXPECT_EQ(Widget<QComboBox>(form.cmbGearDP)->count(), 2);
  EXPECT_EQ(Widget<QComboBox>(form.cmbGearDP)->currentText(), "10");
}

TEST_F(MainWindowView, UpDownArrowsStepTheirField) {
  auto* up = view.WidgetOf(form.sbPinionTeeth)->findChild<QToolButton*>("up");
  ASSERT_NE(up, nullptr);
  up->click();
  EXPECT_EQ(form.sbPinionTeeth.Value(), 19);
  EXPECT_EQ(Widget<QLineEdit>(form.txtPinionNumberofTeeth)->text(), "19");
}

TEST_F(MainWindowView, TabsMenusAndColoursFollowTheModel) {
  auto* tabs = Widget<QTabWidget>(form.SSTab1);
  EXPECT_EQ(tabs->tabText(5), "Worm Gears");
  std::vector<int> previous;
  form.SSTab1.TabClick = [&](int tab) { previous.push_back(tab); };
  form.SSTab1.SetTab(5);
  EXPECT_EQ(tabs->currentIndex(), 5);
  tabs->setCurrentIndex(2);  // as a click on the tab would
  EXPECT_EQ(form.SSTab1.Tab(), 2);
  EXPECT_EQ(previous, (std::vector<int>{0, 5}));

  QAction* update = view.ActionOf(form.mnuUpdate);
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->text(), "Update Linked Part");
  EXPECT_FALSE(update->isEnabled());
  form.mnuKeepOnTop.Click = [&] { form.mnuKeepOnTop.Checked = !form.mnuKeepOnTop.Checked; };
  QAction* keepOnTop = view.ActionOf(form.mnuKeepOnTop);
  keepOnTop->trigger();
  EXPECT_TRUE(keepOnTop->isChecked());
  keepOnTop->trigger();
  EXPECT_FALSE(keepOnTop->isChecked());
  EXPECT_FALSE(form.mnuKeepOnTop.Checked);

  auto* helix = Widget<QLineEdit>(form.txtHelicalAngle);
  form.txtHelicalAngle.BackColor = forms::kColorYellow;
  EXPECT_EQ(helix->palette().color(QPalette::Base), QColor(255, 255, 0));
  form.txtHelicalAngle.Visible = false;
  EXPECT_TRUE(helix->isHidden());
  form.txtHelicalAngle.Locked = true;
  EXPECT_TRUE(helix->isReadOnly());
}

TEST_F(MainWindowView, RejectedFieldKeepsTheFocusAndTabFollowsTheModelsOrder) {
  ShowActive();
  auto& pinion = form.txtPinionNumberofTeeth;
  auto* pinionField = Widget<QLineEdit>(pinion);
  auto* gearField = Widget<QLineEdit>(form.txtGearNumberofTeeth);
  int lostFocus = 0;
  pinion.LostFocus = [&] {
    ++lostFocus;
    if (pinion.Text() == "0") pinion.SetFocus();
  };
  pinion.SetFocus();
  EXPECT_EQ(QApplication::focusWidget(), pinionField);

  QTest::keyClicks(pinionField, "\b\b0");
  QTest::mouseClick(gearField, Qt::LeftButton);
  EXPECT_EQ(lostFocus, 1);
  EXPECT_EQ(form.ActiveControl(), &pinion);
  EXPECT_EQ(QApplication::focusWidget(), pinionField);

  QTest::keyClicks(pinionField, "\b7");
  QTest::mouseClick(gearField, Qt::LeftButton);
  EXPECT_EQ(lostFocus, 2);
  EXPECT_EQ(form.ActiveControl(), &form.txtGearNumberofTeeth);
  EXPECT_EQ(QApplication::focusWidget(), gearField);

  QTest::keyClick(gearField, Qt::Key_Tab);
  ASSERT_NE(form.ActiveControl(), &form.txtGearNumberofTeeth);
  EXPECT_EQ(QApplication::focusWidget(), view.WidgetOf(*form.ActiveControl()));
}

// Ticking "Show mesh" puts the preview where the part drawing was, as the
// program does it: the drawing hides and the preview shows. What stands
// below them ("Show mesh", the animation buttons, Create) stays where it
// was, so the designer's next click lands on what it aimed at.
TEST_F(MainWindowView, ThePreviewTakesTheDrawingsPlaceAndMovesNothingBelowIt) {
  form.Show();
  form.chkShowPicture.SetValue(forms::kChecked);
  form.fraShow(0).Visible = true;
  form.imgGear(1).Visible = true;
  form.picTooth.Visible = false;
  QApplication::processEvents();
  const std::vector<const forms::Control*> below = {&form.chkShowMesh, &form.cmdPIC(0), &form.cmdPIC(3),
                                                    &form.cmdDraw};
  const auto places = [&] {
    std::vector<QPoint> at;
    for (const forms::Control* c : below) at.push_back(view.WidgetOf(*c)->mapTo(&view.Window(), QPoint(0, 0)));
    return at;
  };
  const std::vector<QPoint> before = places();
  for (bool mesh : {true, false, true}) {
    form.imgGear(1).Visible = !mesh;
    form.picTooth.Visible = mesh;
    QApplication::processEvents();
    EXPECT_EQ(places(), before) << (mesh ? "the mesh shown" : "the drawing shown");
  }
}

// The V-belt drawing shows the grooves the page names: one for a pulley of
// one groove, two standing for several. Across the rim, a third of the way
// down a groove, clear of its pitch line, each groove is a run of the background
// between the section's.
TEST_F(MainWindowView, TheVBeltDrawingShowsTheGroovesThePageNames) {
  const auto grooves = [](PartDrawing drawing) {
    QImage image(DrawingSize(drawing), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPartDrawing(painter, drawing);
    painter.end();
    int runs = 0;
    bool inGroove = false;
    for (int x = 152; x < 288; ++x) {
      const bool background = image.pixelColor(x, 40) == QColor(Qt::white);
      runs += background && !inGroove;
      inGroove = background;
    }
    return runs;
  };
  EXPECT_EQ(grooves(PartDrawing::VBeltPulley), 2);
  EXPECT_EQ(grooves(NamedDrawing(PartDrawing::VBeltPulley, "imgListVBelt(1)")), 1);
  EXPECT_EQ(grooves(NamedDrawing(PartDrawing::VBeltPulley, "imgListVBelt(2)")), 2);

  form.Show();
  auto* shown = dynamic_cast<PartDrawingView*>(view.WidgetOf(form.imgGear(7)));
  ASSERT_NE(shown, nullptr);
  form.imgGear(7).Picture = "imgListVBelt(1)";
  EXPECT_EQ(shown->Drawing(), PartDrawing::VBeltPulleyOneGroove);
  form.imgGear(7).Picture = "imgListVBelt(2)";
  EXPECT_EQ(shown->Drawing(), PartDrawing::VBeltPulley);
}

}  // namespace
}  // namespace rovindel::desktop
