// Every window of the program as a designer first sees it: every page of
// every window is read as a person would, and kept as a picture. The windows
// are found in the sources, so a new window is looked at too, or named here
// as missing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "controls/add_mod_coef_window_controls.h"
#include "controls/annotations_window_controls.h"
#include "controls/backlash_window_controls.h"
#include "controls/main_window_controls.h"
#include "controls/options_window_controls.h"
#include "controls/small_windows_controls.h"
#include "desktop/desktop_host.h"
#include "desktop/form_layouts.h"
#include "desktop/form_view.h"
#include "desktop/picture_view.h"
#include "platform/settings/settings_store.h"
#include "support/temp_dir.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::desktop {
namespace {

// Every window model of the program, by its form name.
const std::map<std::string, std::function<std::unique_ptr<forms::Form>()>>& Windows() {
  static const std::map<std::string, std::function<std::unique_ptr<forms::Form>()>> windows{
      {"frmRovindel2000", [] { return std::make_unique<MainWindowControls>(); }},
      {"frmOptions", [] { return std::make_unique<OptionsWindowControls>(); }},
      {"frmAnnotations", [] { return std::make_unique<AnnotationsWindowControls>(); }},
      {"AbtTessivane", [] { return std::make_unique<AboutWindowControls>(); }},
      {"frmTip", [] { return std::make_unique<TipWindowControls>(); }},
      {"frmSplash", [] { return std::make_unique<SplashWindowControls>(); }},
      {"frmBacklash", [] { return std::make_unique<BacklashWindowControls>(); }},
      {"frmAddModCoef", [] { return std::make_unique<AddModCoefWindowControls>(); }},
  };
  return windows;
}

// The form names the sources give their windows.
std::set<std::string> WindowsInTheSources() {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  std::set<std::string> names;
  if (data == nullptr) return names;
  const std::filesystem::path src = std::filesystem::path(data).parent_path().parent_path() / "src";
  const std::regex window(R"re(forms::Form\("(\w+)")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (auto it = std::sregex_iterator(source.begin(), source.end(), window); it != std::sregex_iterator(); ++it)
      names.insert((*it)[1]);
  }
  return names;
}

TEST(EveryWindow, IsKnownToThisTest) {
  const std::set<std::string> found = WindowsInTheSources();
  ASSERT_FALSE(found.empty()) << "no window found under the sources";
  for (const std::string& name : found)
    EXPECT_EQ(Windows().count(name), 1u) << "window " << name
                                         << " is in the sources but not in this test's list of windows";
}

// A table that names a control its window does not have would leave that
// control to the default rows without a word; every name must be found.
TEST(EveryWindow, LayoutTablesNameOnlyControlsOfTheirWindow) {
  for (const auto& [name, make] : Windows()) {
    const FormLayout* layout = FindFormLayout(name);
    if (layout == nullptr) continue;
    const std::unique_ptr<forms::Form> form = make();
    std::vector<std::string_view> named(layout->bottom.begin(), layout->bottom.end());
    for (const LayoutCaption& caption : layout->captions) named.push_back(caption.control);
    for (const LayoutMenu& menu : layout->menus) named.insert(named.end(), menu.items.begin(), menu.items.end());
    for (const PageLayout& page : layout->pages) {
      named.insert(named.end(), page.beside.begin(), page.beside.end());
      if (!page.pictureFrame.empty()) named.push_back(page.pictureFrame);
      for (const auto& drawing : page.drawings) named.push_back(drawing.first);
      for (const PictureSpot& spot : page.spots) named.push_back(spot.control);
      for (const LayoutGroup& group : page.groups) {
        if (!group.frame.empty()) named.push_back(group.frame);
        for (const LayoutRow& row : group.rows) {
          named.insert(named.end(), row.fields.begin(), row.fields.end());
          if (!row.labelControl.empty()) named.push_back(row.labelControl);
        }
      }
    }
    for (std::string_view control : named)
      EXPECT_NE(form->FindByFullName(control), nullptr) << name << " has no control " << control;
    // Every box placed on a picture lies wholly on it.
    for (const PageLayout& page : layout->pages) {
      QSize drawing(0, 0);
      for (const auto& shown : page.drawings) drawing = drawing.expandedTo(DrawingSize(shown.second));
      for (const PictureSpot& spot : page.spots) {
        const forms::Control* box = form->FindByFullName(spot.control);
        const forms::Control* holder = box != nullptr ? form->FindByFullName(box->Container()) : nullptr;
        ASSERT_NE(holder, nullptr) << spot.control;
        const QSize room = holder->Kind() == forms::ControlKind::PictureBox
                               ? QSize(static_cast<int>(holder->Width / forms::kTwipsPerPixel),
                                       static_cast<int>(holder->Height / forms::kTwipsPerPixel))
                               : drawing;
        EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(QRect(static_cast<int>(spot.x), static_cast<int>(spot.y),
                                                             kPictureBox.width(), kPictureBox.height())))
            << name << ": " << spot.control << " leaves its picture";
      }
    }
  }
}

TEST(EveryWindow, ControlsWithoutWordsOfTheirOwnAreNamedInPlainWords) {
  const struct {
    const char* name;
    int index;
    const char* words;
  } cases[] = {
      {"txtGearWholeDepth", -1, "Gear whole depth"},
      {"cmdSpline", 3, "Spline 3"},
      {"chkMultiStrand", -1, "Multi strand"},
      {"txtPinDiameter", 1, "Pin diameter 1"},
      {"Options", -1, "Options"},
      {"file1", 0, "File 1 0"},
  };
  for (const auto& c : cases) {
    const forms::Control control(c.name, forms::ControlKind::TextBox, c.index);
    EXPECT_EQ(PlainWords(control), c.words) << "case: " << c.name;
  }
}

// Widgets that stand on a picture: the boxes of a part drawing, the labels
// on a preview, and the preview that takes the drawing's place.
bool OnAPicture(const QWidget* parent) {
  return parent != nullptr && (dynamic_cast<const PictureView*>(parent) != nullptr ||
                               parent->objectName() == "picture canvas" || parent->objectName() == "picture area");
}

// One line for each two of the widgets that cover each other.
void AddOverlaps(const std::vector<QWidget*>& shown, const std::string& where, std::vector<std::string>& faults) {
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i]->geometry().intersects(shown[j]->geometry()))
        faults.push_back(where + ": " + shown[i]->objectName().toStdString() + " overlaps " +
                         shown[j]->objectName().toStdString());
}

// A widget of the picture area the program has hidden: hidden itself, or a
// picture frame all of whose drawings are hidden, so that it shows nothing
// under what takes its place.
bool HiddenByTheModel(const forms::Form& form, const QWidget& w) {
  const forms::Control* c = form.FindByFullName(w.objectName().toStdString());
  if (c == nullptr) return false;
  if (!c->Visible) return true;
  if (c->Kind() != forms::ControlKind::Frame) return false;
  bool drawings = false;
  for (const forms::Control* inside : form.Controls()) {
    if (inside->Kind() != forms::ControlKind::Image || inside->Container() != c->FullName()) continue;
    if (inside->Visible) return false;
    drawings = true;
  }
  return drawings;
}

// The faults a designer would meet on the window as it stands, one line each.
std::vector<std::string> Faults(const forms::Form& form, const FormView& view) {
  std::vector<std::string> faults;
  std::set<QString> names;
  for (const forms::Control* c : form.Controls()) {
    names.insert(QString::fromStdString(c->Name()));
    names.insert(QString::fromStdString(c->FullName()));
  }
  QWidget& window = view.Window();
  const auto kindOf = [&](const QObject* o) -> const forms::Control* {
    return form.FindByFullName(o->objectName().toStdString());
  };
  const auto says = [&](const QString& text, const std::string& where) {
    const QString plain = text.trimmed();
    if (plain.isEmpty()) faults.push_back(where + ": empty");
    else if (names.count(plain) != 0) faults.push_back(where + ": shows the control name " + plain.toStdString());
  };
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    const forms::Control* control = kindOf(w);
    const std::string where = w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                                        : w->objectName().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (control == nullptr || control->Kind() == forms::ControlKind::Label) says(label->text(), where);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && qobject_cast<QToolButton*>(w) == nullptr) {
      if (control != nullptr) says(button->text(), where);
    } else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
      says(box->title(), where);
    }
    const bool input = control != nullptr && (control->Kind() == forms::ControlKind::TextBox ||
                                              control->Kind() == forms::ControlKind::ComboBox ||
                                              control->Kind() == forms::ControlKind::ListBox);
    if (input && !OnAPicture(w->parentWidget())) {
      auto* label = qobject_cast<QWidget*>(w->property(kLabelledBy).value<QObject*>());
      if (label == nullptr || !label->isVisibleTo(&window)) faults.push_back(where + ": input without a visible label");
    }
    // Siblings in one container must not cover each other.
    if (OnAPicture(w) || qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QTabWidget*>(w) || qobject_cast<QTabBar*>(w))
      continue;
    std::vector<QWidget*> shown;
    for (QObject* child : w->children())
      if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow() && cw->isVisibleTo(&window))
        shown.push_back(cw);
    AddOverlaps(shown, where, faults);
  }
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->isSeparator() || !action->isVisible() || kindOf(action) == nullptr) continue;
    says(action->text(), "menu " + action->objectName().toStdString());
  }
  if (window.windowTitle().toStdString() != form.Caption()) faults.push_back("title is not the caption");
  return faults;
}

// What a picture area shows together must not cover each other; a preview
// may take the place of a drawing the program hides.
std::vector<std::string> PictureAreaFaults(const forms::Form& form, const FormView& view) {
  std::vector<std::string> faults;
  QWidget& window = view.Window();
  for (QWidget* area : window.findChildren<QWidget*>("picture area")) {
    if (!area->isVisibleTo(&window)) continue;
    std::vector<QWidget*> shown;
    for (QObject* child : area->children())
      if (auto* cw = qobject_cast<QWidget*>(child); cw && cw->isVisibleTo(&window) && !HiddenByTheModel(form, *cw))
        shown.push_back(cw);
    AddOverlaps(shown, "picture area", faults);
  }
  return faults;
}

// A screen of 1366 by 768 leaves about this much to a window inside its
// frame, below a panel.
constexpr QSize kScreen(1366, 700);

TEST(EveryWindow, EveryPageReadsAsWordsAndFitsTheScreen) {
  const testing::ArtefactDir folder("windows");
  for (const auto& [name, make] : Windows()) {
    std::unique_ptr<forms::Form> form = make();
    FormView view(*form);
    form->Show();
    QWidget& window = view.Window();
    window.resize(window.size().boundedTo(kScreen));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << name;
    forms::Control* tabs = nullptr;
    for (forms::Control* c : form->Controls())
      if (c->Kind() == forms::ControlKind::TabControl) tabs = c;
    const int pages = tabs != nullptr ? tabs->Tabs() : 1;
    for (int page = 0; page < pages; ++page) {
      if (tabs != nullptr) tabs->SetTab(page);
      QCoreApplication::processEvents();
      const std::string where = name + (tabs != nullptr ? " page " + std::to_string(page) : std::string());
      for (const std::string& fault : Faults(*form, view)) ADD_FAILURE() << where << ": " << fault;
      // The page needs no scrolling on the screen, nor does the window.
      EXPECT_LE(window.minimumSizeHint().width(), kScreen.width()) << where;
      EXPECT_LE(window.minimumSizeHint().height(), kScreen.height()) << where;
      if (QWidget* content = view.PageContent(page)) {
        const QSize wanted = content->minimumSizeHint();
        window.resize(kScreen);
        QCoreApplication::processEvents();
        EXPECT_LE(wanted.width(), content->parentWidget()->width()) << where;
        EXPECT_LE(wanted.height(), content->parentWidget()->height()) << where;
      }
      const auto png = folder / (where + ".png");
      ASSERT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
      std::cout << "window: " << png.string() << "\n";
    }
    form->Hide();
  }
}

// The main window as the program loads it, with its values, its caption and
// its part pictures shown: every page still reads as words and fits.
TEST(EveryWindow, MainWindowAsTheProgramLoadsItReadsAsWordsOnEveryPage) {
  MemorySettingsStore settings;
  DesktopHost host(settings);
  SaveSetting(host.program(), "Show Picture", "True");
  host.Show();
  QAction* item = host.Window().Window().findChild<QAction*>("Rovindel@Tessivane");
  ASSERT_NE(item, nullptr);
  item->trigger();
  MainWindowControls& form = host.program().main;
  ASSERT_TRUE(form.IsLoaded());
  FormView& view = host.Windows().ViewOf(form);
  QWidget& window = view.Window();
  window.resize(kScreen);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle().toStdString(), "Rovindel");
  // The commands come in three menus, not in one long bar.
  auto* bar = window.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList menus;
  for (QAction* top : bar->actions()) menus << top->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Tools", "&Help"}));
  const testing::ArtefactDir folder("windows");
  for (int page = 0; page < form.SSTab1.Tabs(); ++page) {
    form.SSTab1.SetTab(page);
    QCoreApplication::processEvents();
    const std::string where = "loaded main window page " + std::to_string(page);
    for (const std::string& fault : Faults(form, view)) ADD_FAILURE() << where << ": " << fault;
    for (const std::string& fault : PictureAreaFaults(form, view)) ADD_FAILURE() << where << ": " << fault;
    QWidget* content = view.PageContent(page);
    ASSERT_NE(content, nullptr);
    EXPECT_LE(content->minimumSizeHint().height(), content->parentWidget()->height()) << where;
    EXPECT_LE(content->minimumSizeHint().width(), content->parentWidget()->width()) << where;
    const auto png = folder / (where + ".png");
    ASSERT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
    std::cout << "window: " << png.string() << "\n";
  }
  // With "Show mesh" ticked the spur page's mesh preview takes the place of
  // its drawing, which the program hides: they share the area.
  form.SSTab1.SetTab(0);
  form.chkShowMesh.SetValue(forms::kChecked);
  QCoreApplication::processEvents();
  ASSERT_TRUE(view.WidgetOf(form.picTooth)->isVisibleTo(&window));
  for (const std::string& fault : PictureAreaFaults(form, view)) ADD_FAILURE() << "mesh shown: " << fault;
  const auto png = folder / "loaded main window page 0 with mesh.png";
  ASSERT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
  window.close();
}

}  // namespace
}  // namespace rovindel::desktop
