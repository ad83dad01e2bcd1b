// The help pages against the menus as the desktop shows them: every menu
// command is told in the menu's own words, and every place in the menus the
// help names is there.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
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

}  // namespace
}  // namespace rovindel::desktop
