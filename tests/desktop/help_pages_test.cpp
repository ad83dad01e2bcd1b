// The help pages against the menus as the desktop shows them: every menu
// command is told in the menu's own words, and every place in the menus the
// help names is there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "platform/settings/settings_store.h"

namespace rovindel::desktop {
namespace {

QString Plain(const QString& caption) { return QString(caption).remove('&').trimmed(); }

QString Decoded(QString html) {
  html.replace("&gt;", ">").replace("&lt;", "<").replace("&deg;", "°").replace("&nbsp;", " ").replace("&amp;", "&");
  return html;
}

// The menus of a menu bar: every place as its path ("Tools > Units >
// Inches") and every command's caption. The Window menu's list of open
// documents changes with them and is no command of its own.
void Gather(const QList<QAction*>& actions, const QString& path, std::set<QString>& places,
            std::set<QString>& captions) {
  for (QAction* action : actions) {
    if (action->isSeparator() || action->actionGroup() != nullptr || !action->isVisible()) continue;
    const QString caption = Plain(action->text());
    const QString place = path.isEmpty() ? caption : path + " > " + caption;
    places.insert(place);
    if (action->menu() != nullptr) Gather(action->menu()->actions(), place, places, captions);
    else captions.insert(caption);
  }
}

TEST(HelpPages, TellEveryMenuCommandAndNameOnlyPlacesTheMenusHave) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  ASSERT_NE(data, nullptr);
  const std::filesystem::path help = std::filesystem::path(data).parent_path().parent_path() / "docs" / "help";
  QString pages, text;
  for (const auto& page : std::filesystem::directory_iterator(help)) {
    std::ifstream in(page.path());
    std::stringstream html;
    html << in.rdbuf();
    pages += QString::fromStdString(html.str());
  }
  static const QRegularExpression tag("<[^>]*>"), space("\\s+");
  text = Decoded(QString(pages).remove(tag)).replace(space, " ");

  MemorySettingsStore settings;
  DesktopHost host(settings);
  host.Show();
  QAction* addin = host.Window().Window().findChild<QAction*>("Rovindel@Tessivane");
  ASSERT_NE(addin, nullptr);
  addin->trigger();
  QWidget& mainWindow = host.Windows().ViewOf(host.program().main).Window();
  auto* mainMenus = mainWindow.findChild<QMenuBar*>();
  ASSERT_NE(mainMenus, nullptr);
  std::set<QString> places, captions;
  Gather(mainMenus->actions(), {}, places, captions);
  Gather(host.Window().Window().menuBar()->actions(), {}, places, captions);
  ASSERT_GT(captions.size(), 30u);

  for (const QString& caption : captions)
    EXPECT_TRUE(text.contains(caption)) << "the help does not tell \"" << caption.toStdString() << "\"";
  static const QRegularExpression named("<b>([^<]*&gt;[^<]*)</b>");
  int placesNamed = 0;
  for (auto match = named.globalMatch(pages); match.hasNext(); ++placesNamed) {
    const QString place = Decoded(match.next().captured(1)).replace(space, " ").trimmed();
    EXPECT_EQ(places.count(place), 1u) << "the help names \"" << place.toStdString() << "\", which no menu has";
  }
  EXPECT_GT(placesNamed, 10);
  mainWindow.close();
}

// What the main window shows in words, each as the designer reads it: a
// caption without its access key or colon, a list's items, a group's title,
// a tab's text.
std::set<QString> WindowWords(QWidget& window) {
  std::set<QString> words;
  const auto add = [&words](QString text) {
    text = Plain(text).simplified();
    if (text.endsWith(':')) text.chop(1);
    if (!text.isEmpty()) words.insert(text);
  };
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(w)) add(box->title());
    if (auto* list = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < list->count(); ++i) add(list->itemText(i));
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
  }
  return words;
}

// A page's help names in bold what its page shows: a label, a caption, a
// list's item, a group or a tab, as the main window shows it at start; or a
// number to type.
TEST(HelpPages, ThePageHelpNamesOnlyWhatThePageShows) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  ASSERT_NE(data, nullptr);
  const std::filesystem::path help = std::filesystem::path(data).parent_path().parent_path() / "docs" / "help";
  MemorySettingsStore settings;
  DesktopHost host(settings);
  host.Show();
  host.Window().Window().findChild<QAction*>("Rovindel@Tessivane")->trigger();
  QWidget& mainWindow = host.Windows().ViewOf(host.program().main).Window();
  const std::set<QString> words = WindowWords(mainWindow);
  static const QRegularExpression bold("<b>([^<]*)</b>"), number("^[0-9.]+$");
  int named = 0;
  for (const char* page : {"spur.html", "bevel.html", "sprocket.html", "timing_belt.html", "v_belt.html", "worm.html",
                           "spline.html", "mounting.html"}) {
    std::ifstream in(help / page);
    std::stringstream html;
    html << in.rdbuf();
    for (auto match = bold.globalMatch(QString::fromStdString(html.str())); match.hasNext(); ++named) {
      const QString text = Decoded(match.next().captured(1)).simplified();
      EXPECT_TRUE(words.count(text) == 1 || number.match(text).hasMatch())
          << page << " names \"" << text.toStdString() << "\", which the main window does not show";
    }
  }
  EXPECT_GT(named, 80);
  mainWindow.close();
}

}  // namespace
}  // namespace rovindel::desktop
