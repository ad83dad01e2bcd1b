// The desktop host: its document windows, its File menu, the add-in's menu
// and the main window's life in it, and a spur gear built end to end as a
// designer would build it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/document_view.h"
#include "desktop/form_view.h"
#include "desktop/host_window.h"
#include "desktop/modal_dialogs.h"
#include "platform/cad/document_json.h"
#include "support/runtime_error.h"
#include "ui/main/bevel_preview.h"
#include "ui/main/mesh_preview_controls.h"
#include "ui/main/spur_bevel_lists.h"
#include "support/scripted_common_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"

namespace rovindel::desktop {
namespace {

// Where a picture shows solid geometry: the near-black pixels, apart from
// the coloured construction lines and the faint origin.
bool Inked(QRgb pixel) { return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }
// Any line at all, construction lines too.
bool Drawn(QRgb pixel) { return qGray(pixel) < 150; }

QRect InkedArea(const QImage& image, bool (*counts)(QRgb) = Inked) {
  QRect inked;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (counts(image.pixel(x, y))) inked |= QRect(x, y, 1, 1);
  return inked;
}

std::vector<QString> Column(const QTreeWidget& tree, int column) {
  std::vector<QString> out;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) out.push_back(tree.topLevelItem(i)->text(column));
  return out;
}

QAction* FileAction(HostWindow& host, const char* name) {
  auto* file = host.Window().findChild<QMenu*>("File");
  return file != nullptr ? file->findChild<QAction*>(name) : nullptr;
}

// A part with a sketch of a 70 mm disc on the first plane, extruded and then
// suppressed.
cad::Document& DiscPart(cad::Application& cad) {
  cad::Document& doc = *cad.NewPart();
  doc.InsertSketch();
  doc.CreateCircleByRadius(0, 0, 0, 0.035);
  doc.InsertSketch();
  doc.FeatureExtrusion(true, false, false, 0, 0, 0.02, 0, false, false, false, false, 0, 0, false, false);
  doc.SelectByID(doc.Features().back()->Name(), "BODYFEATURE", 0, 0, 0);
  doc.EditSuppress();
  return doc;
}

TEST(DocumentView, TreeShowsEveryFeatureWithItsTypeAndSuppression) {
  cad::Application cad;
  cad::Document& doc = DiscPart(cad);
  DocumentView view(doc);
  QTreeWidget& tree = view.FeatureTree();
  ASSERT_EQ(tree.topLevelItemCount(), static_cast<int>(doc.Features().size()));
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    const cad::Feature& f = *doc.Features()[static_cast<size_t>(i)];
    const QTreeWidgetItem& row = *tree.topLevelItem(i);
    EXPECT_EQ(row.text(0).toStdString(), f.Name());
    EXPECT_EQ(row.text(1).toStdString(), f.GetTypeName());
    EXPECT_EQ(row.text(2), f.IsSuppressed() ? "Suppressed" : "") << f.Name();
  }
  EXPECT_EQ(Column(tree, 1).back(), "Extrusion");
  EXPECT_EQ(Column(tree, 2).back(), "Suppressed");
  ASSERT_EQ(view.Sketches().size(), 1u);


  // Unchanged, the tree stays as it is; a change shows at the next look.
  const QTreeWidgetItem* first = tree.topLevelItem(0);
  view.Refresh();
  EXPECT_EQ(tree.topLevelItem(0), first);
  doc.SelectByID(doc.Features().back()->Name(), "BODYFEATURE", 0, 0, 0);
  doc.EditUnsuppress();
  doc.InsertSketch();
  doc.CreateLine(0, 0, 0, 0.01, 0, 0);
  doc.InsertSketch();
  view.Refresh();
  EXPECT_EQ(tree.topLevelItemCount(), static_cast<int>(doc.Features().size()));
  EXPECT_EQ(Column(tree, 2)[tree.topLevelItemCount() - 2], "");
  EXPECT_EQ(view.Sketches().size(), 2u);

  // A note follows the features with its links shown as the property's value.
  doc.AddCustomInfo2("Teeth", 30, "40");
  doc.InsertNewNote3("DATA\r\nTeeth:  $PRP:\"Teeth\"", true, false, 1, 0, 0, 0, 0, 0);
  view.Refresh();
  ASSERT_EQ(tree.topLevelItemCount(), static_cast<int>(doc.Features().size()) + 1);
  EXPECT_EQ(Column(tree, 1).back(), "Note");
  EXPECT_EQ(Column(tree, 2).back(), "DATA\nTeeth:  40");
}

TEST(DocumentView, SketchIsDrawnInItsOwnPlaneZoomedToFitWithItsYAxisUp) {
  cad::Application cad;
  cad::Document& doc = *cad.NewPart();
  ASSERT_TRUE(doc.SelectByID("Plane2", "PLANE", 0, 0, 0));
  doc.InsertSketch();
  // 40 by 10 mm, rising to the right, in the sketch's own coordinates; the
  // long centre line beside it is no part of the fit.
  doc.CreateLine(0, 0, 0, 0.040, 0.010, 0);
  doc.CreateCenterLine(0, -0.1, 0, 0, 0.1, 0);
  doc.InsertSketch();
  SketchView view(doc, doc.Features().back()->Id());
  ASSERT_NE(view.Sketch(), nullptr);
  EXPECT_EQ(view.Sketch()->Plane()->Name(), "Plane2");
  view.resize(400, 300);
  const QImage image = view.grab().toImage();
  const QRect inked = InkedArea(image);

  // Within 12-pixel margins the line fills the width (376 pixels), so it is
  // a quarter of that high, centred, and its left end is the lower one.
  EXPECT_NEAR(inked.left(), 12, 2);
  EXPECT_NEAR(inked.right(), 388, 2);
  EXPECT_NEAR(inked.height(), 94, 3);
  EXPECT_NEAR(inked.center().y(), 150, 2);
  auto inkedAt = [&](int x) {
    for (int y = 0; y < image.height(); ++y)
      if (Inked(image.pixel(x, y))) return y;
    return -1;
  };
  EXPECT_GT(inkedAt(inked.left() + 2), inkedAt(inked.right() - 2));
}

TEST(DocumentView, FitKeepsTheAspectAndCentresTheBounds) {
  struct Case {
    const char* name;
    SketchBounds bounds;
    QRectF viewport;
    double scale;
  };
  const Case cases[] = {
      {"wide", {-0.02, -0.005, 0.02, 0.005, false}, {0, 0, 400, 400}, 10000},
      {"tall", {0, 0, 0.01, 0.04, false}, {10, 20, 400, 200}, 5000},
      {"a horizontal line", {0, 0, 0.1, 0, false}, {0, 0, 300, 100}, 3000},
      {"a vertical line", {0, -0.05, 0, 0.05, false}, {0, 0, 300, 100}, 1000},
  };
  for (const Case& c : cases) {
    const QTransform fit = FitToView(c.bounds, c.viewport);
    const QPointF low = fit.map(QPointF(c.bounds.minX, c.bounds.minY));
    const QPointF high = fit.map(QPointF(c.bounds.maxX, c.bounds.maxY));
    EXPECT_NEAR(high.x() - low.x(), (c.bounds.maxX - c.bounds.minX) * c.scale, 1e-6) << c.name;
    EXPECT_NEAR(low.y() - high.y(), (c.bounds.maxY - c.bounds.minY) * c.scale, 1e-6) << c.name;
    EXPECT_NEAR((low.x() + high.x()) / 2, c.viewport.center().x(), 1e-6) << c.name;
    EXPECT_NEAR((low.y() + high.y()) / 2, c.viewport.center().y(), 1e-6) << c.name;
  }
}

// "Saved ..." speaks of the part saved: the next part built, in front,
// does not carry it.
TEST(HostWindow, TheStatusBarSpeaksOnlyOfTheDocumentInFront) {
  testing::TempDir dir;
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  HostWindow host(cad, dialogs, messages);
  QStatusBar* bar = host.Window().statusBar();
  DiscPart(cad);
  host.Sync();
  const auto saved = dir / "first.json";
  dialogs.ExpectSave(saved.string());
  FileAction(host, "save")->trigger();
  EXPECT_EQ(bar->currentMessage().toStdString(), "Saved " + saved.string());
  DiscPart(cad);
  host.Sync();
  ASSERT_EQ(host.Documents().size(), 2u);
  EXPECT_EQ(host.ActiveDocument(), host.Documents()[1]);
  EXPECT_EQ(bar->currentMessage().toStdString(), "Ready");
}

TEST(HostWindow, FileMenuSavesAndOpensDocumentsAsTheCadLayersJson) {
  testing::TempDir dir;
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  HostWindow host(cad, dialogs, messages);
  EXPECT_TRUE(host.Documents().empty());
  EXPECT_FALSE(FileAction(host, "save")->isEnabled());

  cad::Document& disc = DiscPart(cad);
  host.Sync();
  ASSERT_EQ(host.Documents().size(), 1u);
  EXPECT_EQ(host.ActiveDocument(), host.Documents().front());
  EXPECT_EQ(host.Documents().front()->parentWidget()->windowTitle(), "Part1");
  ASSERT_TRUE(FileAction(host, "save")->isEnabled());

  // An unsaved document asks for its name first.
  const auto saved = dir / "disc.json";
  dialogs.ExpectSave(saved.string());
  FileAction(host, "save")->trigger();
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].fileName, "Part1.json");
  EXPECT_EQ(dialogs.Requests()[0].defaultExtension, "json");
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(disc.GetPathName(), saved);
  EXPECT_EQ(host.Documents().front()->parentWidget()->windowTitle(), "disc.json");

  // Saved once, it saves to its file again without asking.
  disc.InsertSketch();
  disc.CreateLine(0, 0, 0, 0.01, 0, 0);
  disc.InsertSketch();
  FileAction(host, "save")->trigger();
  EXPECT_EQ(cad::LoadDocument(saved)->Features().size(), disc.Features().size());

  // A file that cannot be written is reported, and the old one stays.
  const auto notAFolder = dir / "notes.txt";
  std::ofstream(notAFolder) << "x";
  const auto nowhere = notAFolder / "disc.json";
  dialogs.ExpectSave(nowhere.string());
  messages.Expect("Cannot save " + nowhere.string() + ":\rCannot write " + nowhere.string() + ": finding its folder " +
                      notAFolder.string() + " failed: Not a directory",
                  forms::msgbox::Critical, forms::msgbox::Ok);
  FileAction(host, "saveAs")->trigger();
  EXPECT_EQ(disc.GetPathName(), saved);

  dialogs.ExpectOpen(saved.string());
  FileAction(host, "open")->trigger();
  ASSERT_EQ(host.Documents().size(), 2u);
  const QTreeWidget& before = host.Documents()[0]->FeatureTree();
  const QTreeWidget& after = host.Documents()[1]->FeatureTree();
  EXPECT_EQ(host.ActiveDocument(), host.Documents()[1]);
  for (int column : {0, 1, 2}) EXPECT_EQ(Column(after, column), Column(before, column)) << column;

  // A file that is no document is refused with the reason, and nothing opens.
  const auto broken = dir / "broken.json";
  std::ofstream(broken) << "{ not a document";
  std::string reason;
  try {
    cad::LoadDocument(broken);
  } catch (const RuntimeError& error) {
    reason = error.description();
  }
  ASSERT_FALSE(reason.empty());
  dialogs.ExpectOpen(broken.string());
  messages.Expect("Cannot open " + broken.string() + ":\r" + reason, forms::msgbox::Critical, forms::msgbox::Ok);
  FileAction(host, "open")->trigger();
  EXPECT_EQ(host.Documents().size(), 2u);
}

// Closing a document window, or the host, with unsaved work asks to save
// it: Cancel keeps the window, Discard closes it, Save writes it and closes.
TEST(HostWindow, ClosingUnsavedWorkAsksToSaveDiscardOrCancel) {
  testing::TempDir dir;
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  HostWindow host(cad, dialogs, messages);
  host.Show();
  const auto ask = [](const std::string& title) { return "Save changes to " + title + " before closing?"; };
  constexpr int kStyle = forms::msgbox::YesNoCancel | forms::msgbox::Exclamation;

  cad::Document& first = DiscPart(cad);
  host.Sync();
  QWidget* firstWindow = host.Documents().front()->parentWidget();
  messages.Expect(ask("Part1"), kStyle, forms::msgbox::Cancel);
  EXPECT_FALSE(firstWindow->close());
  ASSERT_EQ(host.Documents().size(), 1u);

  // Save names a new document first; the saved file holds the work.
  const auto saved = dir / "disc.json";
  messages.Expect(ask("Part1"), kStyle, forms::msgbox::Yes);
  dialogs.ExpectSave(saved.string());
  EXPECT_TRUE(firstWindow->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(host.Documents().empty());
  EXPECT_EQ(cad::LoadDocument(saved)->Features().size(), first.Features().size());

  // Opened and untouched, it closes without a question; changed, it asks.
  dialogs.ExpectOpen(saved.string());
  FileAction(host, "open")->trigger();
  ASSERT_EQ(host.Documents().size(), 1u);
  EXPECT_TRUE(host.Documents().front()->parentWidget()->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  dialogs.ExpectOpen(saved.string());
  FileAction(host, "open")->trigger();
  cad::Document& reopened = *cad.ActiveDoc();
  reopened.InsertSketch();
  reopened.CreateLine(0, 0, 0, 0.01, 0, 0);
  reopened.InsertSketch();
  host.Sync();
  messages.Expect(ask("disc.json"), kStyle, forms::msgbox::No);
  EXPECT_TRUE(host.Documents().front()->parentWidget()->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(cad::LoadDocument(saved)->Features().size(), first.Features().size());

  // The host asks for each open document; Cancel keeps the host open.
  DiscPart(cad);
  host.Sync();
  ASSERT_EQ(host.Documents().size(), 1u);
  const std::string title = host.Documents().front()->parentWidget()->windowTitle().toStdString();
  messages.Expect(ask(title), kStyle, forms::msgbox::Cancel);
  EXPECT_FALSE(host.Window().close());
  EXPECT_TRUE(host.Window().isVisible());
  messages.Expect(ask(title), kStyle, forms::msgbox::No);
  EXPECT_TRUE(host.Window().close());
}

// Closing the host with several unsaved documents asks one question that
// names them all: Cancel keeps everything, Save writes each, naming the new
// ones first.
TEST(HostWindow, ClosingTheHostAsksOnceForAllItsUnsavedDocuments) {
  testing::TempDir dir;
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  HostWindow host(cad, dialogs, messages);
  host.Show();
  for (int i = 0; i < 3; ++i) DiscPart(cad);
  host.Sync();
  // A saved document, untouched, is no unsaved work.
  ASSERT_TRUE(host.SaveDocument(*host.Documents()[1], dir / "kept.json"));
  const std::string question = "Save changes to these documents before closing?\r    Part1\r    Part3";
  constexpr int kStyle = forms::msgbox::YesNoCancel | forms::msgbox::Exclamation;
  messages.Expect(question, kStyle, forms::msgbox::Cancel);
  EXPECT_FALSE(host.Window().close());
  EXPECT_EQ(host.Documents().size(), 3u);
  messages.Expect(question, kStyle, forms::msgbox::Yes);
  dialogs.ExpectSave((dir / "first.json").string());
  dialogs.ExpectSave((dir / "third.json").string());
  EXPECT_TRUE(host.Window().close());
  EXPECT_TRUE(std::filesystem::exists(dir / "first.json"));
  EXPECT_TRUE(std::filesystem::exists(dir / "third.json"));
}

// However many documents are open, the Window menu lists them and takes the
// designer to the one chosen.
TEST(HostWindow, WindowMenuListsEveryDocumentAndBringsTheChosenOneForward) {
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  HostWindow host(cad, dialogs, messages);
  host.Show();
  std::vector<cad::Document*> parts;
  for (int i = 0; i < 16; ++i) parts.push_back(&DiscPart(cad));
  host.Sync();
  auto* menu = host.Window().findChild<QMenu*>("Window");
  ASSERT_NE(menu, nullptr);
  const auto listed = [&] {
    std::vector<QAction*> out;
    for (QAction* a : menu->actions())
      if (a->isCheckable()) out.push_back(a);
    return out;
  };
  ASSERT_EQ(listed().size(), 16u);
  EXPECT_EQ(listed()[0]->text(), "&1 Part1");
  EXPECT_EQ(listed()[15]->text(), "16 Part16");
  EXPECT_TRUE(listed()[15]->isChecked());
  EXPECT_NE(menu->findChild<QAction*>("cascade"), nullptr);
  EXPECT_NE(menu->findChild<QAction*>("tile"), nullptr);

  listed()[2]->trigger();
  EXPECT_EQ(host.ActiveDocument(), host.Documents()[2]);
  EXPECT_EQ(cad.ActiveDoc(), parts[2]);
  host.Sync();
  EXPECT_TRUE(listed()[2]->isChecked());
  EXPECT_FALSE(listed()[15]->isChecked());
}

// Choosing a document window makes its document the one the add-in's
// commands work on.
TEST(HostWindow, ChosenDocumentWindowIsTheSessionsActiveDocument) {
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  HostWindow host(cad, dialogs, messages);
  host.Show();
  cad::Document& first = DiscPart(cad);
  cad::Document& second = DiscPart(cad);
  host.Sync();
  ASSERT_EQ(host.Documents().size(), 2u);
  EXPECT_EQ(cad.ActiveDoc(), &second);
  auto* area = host.Window().findChild<QMdiArea*>("documents");
  ASSERT_NE(area, nullptr);
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(host.Documents()[0]->parentWidget()));
  EXPECT_EQ(cad.ActiveDoc(), &first);
  EXPECT_EQ(host.ActiveDocument(), host.Documents()[0]);
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(host.Documents()[1]->parentWidget()));
  EXPECT_EQ(cad.ActiveDoc(), &second);
}

// An add-in with two items in a menu of its own for the empty host: one
// counts its calls, the other fails.
class ToolsAddin : public cad::Addin {
 public:
  bool ConnectToSW(cad::Application* application, int32_t addinCookie) override {
    host = application;
    cookie = addinCookie;
    application->SetAddinCallbackInfo(0, this, cookie);
    application->AddMenuItem3(0, cookie, "Count@Tools", -1, "Count", 1, "Counts a call", "");
    application->AddMenuItem3(0, cookie, "Fail@Tools", 0, "Fail", 1, "", "");
    return true;
  }
  bool DisconnectFromSW() override { return host->RemoveMenu(0, "Tools", ""); }
  void CallByName(const std::string& member) override {
    if (member == "Fail") throw RuntimeError(5, "The add-in failed");
    ++calls;
  }
  cad::Application* host = nullptr;
  int32_t cookie = 0;
  int calls = 0;
};

TEST(HostWindow, MirrorsTheAddinsMenusAndRunsTheirCallbacks) {
  cad::Application cad;
  testing::ScriptedCommonDialogs dialogs;
  testing::ScriptedMessageBoxes messages;
  HostWindow host(cad, dialogs, messages);
  ToolsAddin addin;
  ASSERT_TRUE(cad.LoadAddin(addin));
  host.Sync();
  auto* tools = host.Window().findChild<QMenu*>("Tools");
  ASSERT_NE(tools, nullptr);
  std::vector<QString> items;
  for (QAction* a : tools->actions()) items.push_back(a->text());
  // Position 0 goes before the item that was there.
  EXPECT_EQ(items, (std::vector<QString>{"Fail", "Count"}));
  EXPECT_EQ(tools->actions()[1]->statusTip(), "Counts a call");

  tools->actions()[1]->trigger();
  EXPECT_EQ(addin.calls, 1);
  // A failing callback ends with its message; the host goes on.
  messages.Expect("The add-in failed", forms::msgbox::Critical, forms::msgbox::Ok);
  tools->actions()[0]->trigger();

  // A part has menus of its own: the empty host's are not offered with it.
  cad.NewPart();
  host.Sync();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(host.Window().findChild<QMenu*>("Tools"), nullptr);
  messages.Expect("Save changes to Part1 before closing?", forms::msgbox::No);
  host.Documents().front()->parentWidget()->close();
  host.Sync();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(host.Window().findChild<QMenu*>("Tools"), nullptr);

  ASSERT_TRUE(cad.UnloadAddin(addin));
  host.Sync();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(host.Window().findChild<QMenu*>("Tools"), nullptr);
}

// The host as the program starts it, over settings kept in memory.
class Host : public ::testing::Test {
 protected:
  Host() {
    host.Show();
    loadSubscription = host.program().main.Subscribe([this](forms::Form& form, forms::Property what) {
      if (what == forms::Property::Loaded && form.IsLoaded()) ++loadCount;
    });
  }
  ~Host() override { host.program().main.Unsubscribe(loadSubscription); }

  QAction* AddinItem() { return host.Window().Window().findChild<QAction*>("Rovindel@Tessivane"); }
  QWidget& MainWindow() { return host.Windows().ViewOf(host.program().main).Window(); }

  MemorySettingsStore settings;
  DesktopHost host{settings};
  int loadSubscription = 0;
  int loadCount = 0;
};

TEST_F(Host, AddinMenuLoadsTheMainWindowOnceAndAfreshAfterItWasClosed) {
  QAction* item = AddinItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Rovindel");
  auto* menu = qobject_cast<QMenu*>(item->parent());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "Tessivane");
  const QList<QAction*> bar = host.Window().Window().menuBar()->actions();
  ASSERT_EQ(bar.size(), 3);
  EXPECT_EQ(bar[0]->text(), "&File");
  EXPECT_EQ(bar[1]->menu(), menu);
  EXPECT_EQ(bar[2]->text(), "&Window");

  item->trigger();
  EXPECT_EQ(loadCount, 1);
  EXPECT_TRUE(MainWindow().isVisible());
  item->trigger();
  EXPECT_EQ(loadCount, 1);

  // Closing the main window unloads the program's other windows; the host
  // lives on, and the next choice starts the window afresh.
  host.program().options.Load();
  MainWindow().close();
  EXPECT_FALSE(host.program().main.IsLoaded());
  EXPECT_FALSE(host.program().options.IsLoaded());
  EXPECT_FALSE(MainWindow().isVisible());
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(host.Window().Window().isVisible());
  item->trigger();
  EXPECT_EQ(loadCount, 2);
  EXPECT_TRUE(MainWindow().isVisible());

  // Closing the host closes the main window with it.
  EXPECT_TRUE(host.Window().Window().close());
  EXPECT_FALSE(host.program().main.IsLoaded());
}

// Types into a field as a designer does: a click into it, the old text
// deleted, the new typed, and Enter.
void TypeInto(QLineEdit& field, const QString& text) {
  QTest::mouseClick(&field, Qt::LeftButton);
  QTest::keyClick(&field, Qt::Key_End);
  for (qsizetype i = field.text().size(); i > 0; --i) QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClicks(&field, text);
  QTest::keyClick(&field, Qt::Key_Return);
}

// Runs the event loop as the program does, letting it block between events,
// until `done` or the time is up.
template <typename F>
bool RunEventLoopUntil(F done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

// A part the add-in builds comes to the front over the main window; while
// a dialog is up its window waits, so as not to hide the dialog.
TEST_F(Host, ANewPartComesToTheFrontOnceNoDialogIsUp) {
  AddinItem()->trigger();
  const auto activate = [&](QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  };
  ASSERT_TRUE(activate(MainWindow()));
  QWidget& hostWindow = host.Window().Window();
  host.Cad().NewPart();
  EXPECT_TRUE(RunEventLoopUntil([&] { return QApplication::activeWindow() == &hostWindow; }, 5000));

  ASSERT_TRUE(activate(MainWindow()));
  QMessageBox question(QMessageBox::Question, "Rovindel", "A question", QMessageBox::Ok, &MainWindow());
  testing::ModalAnswerer answer([&](QWidget& dialog) {
    host.Cad().NewPart();
    host.Window().Sync();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    EXPECT_EQ(host.Window().Documents().size(), 1u);
    static_cast<QMessageBox&>(dialog).accept();
  });
  question.exec();
  EXPECT_TRUE(RunEventLoopUntil(
      [&] { return host.Window().Documents().size() == 2 && QApplication::activeWindow() == &hostWindow; }, 5000));
}

// How many of every other pixel, across and down, differ from the corner's
// colour: a picture left blank has none.
int InkedSamples(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  int inked = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) inked += image.pixelColor(x, y) != image.pixelColor(0, 0);
  return inked;
}

void SaveGrab(QWidget& widget, const testing::ArtefactDir& folder, const std::string& name) {
  const auto png = folder / name;
  ASSERT_TRUE(widget.grab().save(QString::fromStdString(png.string()))) << png;
  std::cout << "grab: " << png.string() << "\n";
}

// The mesh preview as the designer sees it, for an external, an internal
// and a rack set; the grabs are kept for a person to look at.
TEST_F(Host, MeshPreviewIsPaintedForExternalInternalAndRackSets) {
  AddinItem()->trigger();
  QWidget& mainWindow = MainWindow();
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  Program& p = host.program();
  MainWindowControls& w = p.main;
  w.chkShowPicture.SetValue(forms::kChecked);
  w.chkShowMesh.SetValue(forms::kChecked);
  w.chkLineOfAction(0).SetValue(forms::kChecked);
  QWidget* picture = host.Windows().ViewOf(w).WidgetOf(w.picTooth);
  ASSERT_NE(picture, nullptr);
  const testing::ArtefactDir grabs("desktop");
  struct Case {
    const char* name;
    const char* gearTeeth;
    bool internal;
  } cases[] = {{"external", "40", false}, {"internal", "60", true}, {"rack", "999", false}};
  for (const Case& c : cases) {
    w.txtGearNumberofTeeth.SetText(c.gearTeeth);
    txtGearNumberofTeeth_LostFocus(p);
    w.chkInternal.SetValue(c.internal ? forms::kChecked : forms::kUnchecked);
    DrawSpurMesh(p, 0);
    QApplication::processEvents();
    const int inked = InkedSamples(*picture);
    EXPECT_GT(inked, 100) << c.name;
    SaveGrab(*picture, grabs, std::string("rovindel-mesh-preview-") + c.name + ".png");
  }
}

// The bevel page's section preview, plain and with the face-width group in
// red; the grabs are kept for a person to look at.
TEST_F(Host, BevelPreviewIsPaintedAsTheSectionOfThePair) {
  AddinItem()->trigger();
  QWidget& mainWindow = MainWindow();
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  Program& p = host.program();
  MainWindowControls& w = p.main;
  w.chkShowPicture.SetValue(forms::kChecked);
  w.SSTab1.SetTab(1);
  QWidget* picture = host.Windows().ViewOf(w).WidgetOf(w.picBevel);
  ASSERT_NE(picture, nullptr);
  const testing::ArtefactDir grabs("desktop");
  for (int16_t group : {0, 13}) {
    UpdateBevelPicture(p, group);
    ASSERT_GT(w.picBevel.DisplayList().size(), 20u);
    QApplication::processEvents();
    const int inked = InkedSamples(*picture);
    EXPECT_GT(inked, 100) << group;
    SaveGrab(*picture, grabs, "rovindel-bevel-preview-group-" + std::to_string(group) + ".png");
  }
}

TEST_F(Host, SpurGearTypedIntoTheMainWindowIsBuiltAsANewDocumentWithItsToothPattern) {
  // Cancel at the spline-point question goes on building, as it says.
  const std::string excelQuestion =
      "Would you like to create an excel sheet with spline point data?\n\n"
      "Cancel does not stop the work: like No, it goes on drawing the tooth without the sheet.";
  testing::ModalRecorder dialogs;
  dialogs.Answer(excelQuestion, QMessageBox::Cancel);
  AddinItem()->trigger();
  QWidget& mainWindow = MainWindow();
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  MainWindowControls& w = host.program().main;
  FormView& view = host.Windows().ViewOf(w);
  auto field = [&](const forms::Control& control) {
    auto* edit = qobject_cast<QLineEdit*>(view.WidgetOf(control));
    EXPECT_NE(edit, nullptr) << control.FullName();
    return edit;
  };

  QLineEdit* pinion = field(w.txtPinionNumberofTeeth);
  QLineEdit* gear = field(w.txtGearNumberofTeeth);
  auto* pattern = qobject_cast<QAbstractButton*>(view.WidgetOf(w.chkCreateCircularPattern(0)));
  auto* create = qobject_cast<QPushButton*>(view.WidgetOf(w.cmdDraw));
  ASSERT_TRUE(pinion && gear && pattern && create);
  TypeInto(*pinion, "20");
  TypeInto(*gear, "40");
  QTest::mouseClick(pattern, Qt::LeftButton);
  EXPECT_EQ(host.program().design.spur.NumberOfTeeth[1], 20);
  EXPECT_EQ(host.program().design.spur.NumberOfTeeth[2], 40);
  EXPECT_EQ(w.chkCreateCircularPattern(0).Value(), forms::kChecked);

  // The pattern's name gives the tooth count and the teeth the page draws.
  const std::string teethToDraw = w.txtTeethToDraw(0).Text();
  const std::string patternName = "Tooth Pattern, 40 / " + teethToDraw;
  QTest::mouseClick(create, Qt::LeftButton);
  // The document window shows what the build left once the event loop runs.
  auto patterned = [&]() -> DocumentView* {
    for (DocumentView* document : host.Window().Documents()) {
      const std::vector<QString> names = Column(document->FeatureTree(), 0);
      if (std::find(names.begin(), names.end(), QString::fromStdString(patternName)) != names.end()) return document;
    }
    return nullptr;
  };
  EXPECT_TRUE(RunEventLoopUntil([&] { return patterned() != nullptr; }, 5000));
  EXPECT_EQ(dialogs.Seen(), std::vector<std::string>{excelQuestion});
  const testing::ArtefactDir grabs("desktop");
  SaveGrab(mainWindow, grabs, "host-main-window.png");
  ASSERT_EQ(host.Window().Documents().size(), 1u);
  DocumentView& part = *host.Window().Documents().front();
  SaveGrab(*part.parentWidget(), grabs, "host-document-window.png");
  ASSERT_EQ(patterned(), &part) << "no tooth pattern in the tree";
  EXPECT_EQ(host.Window().ActiveDocument(), &part);

  // The pattern repeats the tooth cut at the 40-tooth spacing of 9 degrees,
  // as many times as the page draws teeth.
  const std::vector<QString> names = Column(part.FeatureTree(), 0), types = Column(part.FeatureTree(), 1);
  const size_t row = static_cast<size_t>(
      std::find(names.begin(), names.end(), QString::fromStdString(patternName)) - names.begin());
  EXPECT_EQ(types[row], "CirPattern");
  const cad::Feature& feature = *part.Document().FeatureByName(patternName);
  EXPECT_EQ(feature.Parameter("Count"), std::stoi(teethToDraw));
  const std::vector<cad::Entity*> seeds = feature.ReferencesOf("seed");
  ASSERT_EQ(seeds.size(), 1u);
  EXPECT_EQ(static_cast<cad::Feature*>(seeds[0])->GetTypeName(), "Cut");
  EXPECT_NEAR(feature.Parameter("Spacing"), 2 * 3.14159265358979 / 40, 1e-9);

  // Every sketch, the small tooth sketch among them, fills its drawing with
  // its solid geometry, or its construction geometry when it has only that.
  ASSERT_GE(part.Sketches().size(), 2u);
  for (SketchView* sketch : part.Sketches()) {
    const auto& segments = sketch->Sketch()->Segments();
    const bool solid = std::any_of(segments.begin(), segments.end(),
                                   [](const auto& segment) { return !segment->ConstructionGeometry(); });
    const QRect inked = InkedArea(sketch->grab().toImage(), solid ? Inked : Drawn);
    const double filled = std::max(static_cast<double>(inked.width()) / (sketch->width() - 24),
                                   static_cast<double>(inked.height()) / (sketch->height() - 24));
    EXPECT_GT(filled, 0.95) << sketch->objectName().toStdString();
  }
}

}  // namespace
}  // namespace rovindel::desktop
