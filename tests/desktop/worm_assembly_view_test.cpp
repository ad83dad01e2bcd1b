// The worm set's assembly made from the desktop as a new designer makes it:
// nothing set up beforehand, the files go to the designer's documents folder.
#include <gtest/gtest.h>
#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "builders/bevel_worm/worm_assembly.h"
#include "desktop/desktop_host.h"
#include "desktop/desktop_windows.h"
#include "desktop/form_view.h"
#include "desktop/host_window.h"
#include "desktop/modal_dialogs.h"
#include "platform/cad/application.h"
#include "platform/settings/settings_store.h"
#include "support/designer_input.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::desktop {
namespace {

constexpr int kWormPage = 5;

TEST(WormAssemblyView, ATickedAssemblyIsSavedWithItsPartsInTheDesignersDocuments) {
  testing::TempDir home;
  const testing::ScopedEnvironment homeFolder("HOME", home.path().string());
  const testing::ScopedEnvironment userDirs("XDG_CONFIG_HOME", (home / ".config").string());
  const std::filesystem::path documents = home / "Documents";
  MemorySettingsStore settings;
  DesktopHost host{settings};
  host.Show();
  Program& program = host.program();
  SaveSetting(program, "RV Units", " 3");
  testing::ModalRecorder dialogs;
  host.Window().Window().findChild<QAction*>("Rovindel@Tessivane")->trigger();

  // The options show where the set will go before anything is built.
  EXPECT_EQ(program.options.txtDocumentFolder.Text(), documents.string());
  EXPECT_EQ(program.cadApplication->DocumentFolder(), documents);

  MainWindowControls& w = program.main;
  w.SSTab1.UserSelectsTab(kWormPage);
  testing::Choose(w.cmbDiametralModule, "Diametral pitches");
  testing::Choose(w.cmbWormDiametralPitch, "8.0 Diametral Pitch");
  testing::Enter(w.txtWormThreads, "2");
  testing::Enter(w.txtWorm(0), "16");
  testing::Enter(w.txtWorm(9), "1");
  w.optWormCreate(0).UserClicks();
  w.chkCreateAssembly(kWormPage).UserClicks();
  auto* create = qobject_cast<QPushButton*>(host.Windows().ViewOf(w).WidgetOf(w.cmdDraw));
  ASSERT_NE(create, nullptr);
  QTest::mouseClick(create, Qt::LeftButton);

  const WormSetNames names = NamesOfWormSet(program.design.worm);
  for (const std::string& file : {names.worm, names.gear, names.assembly})
    EXPECT_TRUE(std::filesystem::is_regular_file(documents / (file + ".json"))) << file << "; seen: "
                                                                                << ::testing::PrintToString(dialogs.Seen());
}

}  // namespace
}  // namespace rovindel::desktop
