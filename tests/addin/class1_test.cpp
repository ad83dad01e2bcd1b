// The add-in on a test host: what connecting adds for each state of the
// sibling add-in's registration, what disconnecting takes away, and the menu
// item loading the main window.
#include "addin/class1.h"

#include <gtest/gtest.h>

#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

struct ShownMenu {
  int32_t kind;
  std::string text;
  bool isItem;
  int32_t position;
  bool operator==(const ShownMenu&) const = default;
};

std::vector<ShownMenu> MenusOf(const cad::Application& host) {
  std::vector<ShownMenu> out;
  for (const cad::MenuEntry& e : host.Menus()) out.push_back({e.documentKind, e.text, e.isItem, e.position});
  return out;
}

class AddinOnTestHost : public ::testing::Test {
 protected:
  // Stands in for the main window's loader: its handlers go on when it is
  // not loaded, then it loads (which runs its load step only once).
  AddinOnTestHost()
      : addin(*program, [this] {
          if (!program->main.IsLoaded()) program->main.Form_Load = [this] { ++loads; };
          program->main.Load();
        }) {}

  void SetSiblingTitle(const std::string& title) {
    program.settings().SetText(Hive::LocalMachine, kSiblingAddinKey, "Title", title);
  }

  testing::TestProgram program;
  cad::Application& host = program.cad();
  Class1 addin;
  int loads = 0;
};

const std::vector<ShownMenu> kItems = {
    {0, "Rovindel@Tessivane", true, -1}, {2, "Rovindel@Tessivane", true, -1},
    {1, "Rovindel@Tessivane", true, -1}, {3, "Rovindel@Tessivane", true, -1}};

TEST_F(AddinOnTestHost, WithoutASiblingItAddsTheTopMenuAndTheItemForFourDocumentKinds) {
  ASSERT_TRUE(host.LoadAddin(addin));
  std::vector<ShownMenu> expected = {
      {0, "Tessivane", false, 3}, {2, "Tessivane", false, 5}, {1, "Tessivane", false, 5}, {3, "Tessivane", false, 5}};
  expected.insert(expected.end(), kItems.begin(), kItems.end());
  EXPECT_EQ(MenusOf(host), expected);
  EXPECT_EQ(program->session.SWApp, &host);
  for (const cad::MenuEntry& e : host.Menus()) {
    if (!e.isItem) continue;
    EXPECT_EQ(e.cookie, addin.AddinCookie);
    EXPECT_EQ(e.callback, "RovindelCallback");
    EXPECT_EQ(e.option, 1);
    EXPECT_EQ(e.hint, "");
    EXPECT_EQ(e.bitmap, "");
  }
  ASSERT_TRUE(host.UnloadAddin(addin));
  EXPECT_TRUE(host.Menus().empty());
  EXPECT_EQ(program->session.SWApp, nullptr);
}

TEST_F(AddinOnTestHost, TheSiblingsTitleDecidesWhoAddsTheTopMenu) {
  const struct {
    const char* title;
    bool topMenu;
  } cases[] = {
      {"Vestaro Gear Tools", false},  // any case, with more text after the word
      {"VESTARO", false},
      {"vestarO for parts", false},
      {"VEST", true},  // fewer than seven characters
      {"Vestari tools", true},
  };
  for (const auto& c : cases) {
    testing::TestProgram p;
    Class1 a(*p, [] {});
    p.settings().SetText(Hive::LocalMachine, kSiblingAddinKey, "Title", c.title);
    ASSERT_TRUE(p.cad().LoadAddin(a)) << "case: " << c.title;
    // The four items come in every case. Where the sibling owns the top
    // menu but is not loaded on this host, the menu comes with the item,
    // without the position this add-in gives its own.
    EXPECT_EQ(MenusOf(p.cad()).size(), 8u) << "case: " << c.title;
    EXPECT_EQ(p.cad().Menus()[0].position, c.topMenu ? 3 : -1) << "case: " << c.title;
  }
}

TEST_F(AddinOnTestHost, DisconnectLeavesTheSiblingsMenuAndReleasesTheHost) {
  SetSiblingTitle("Vestaro");
  // The sibling is loaded first and owns the top menu.
  int32_t siblingCookie = 77;
  for (int32_t kind : {0, 2, 1, 3}) {
    host.AddMenu(kind, "Tessivane", 5);
    host.AddMenuItem3(kind, siblingCookie, "Vestaro@Tessivane", -1, "VestaroCallback", 1, "", "");
  }
  const auto before = MenusOf(host);
  ASSERT_TRUE(host.LoadAddin(addin));
  EXPECT_EQ(MenusOf(host).size(), before.size() + 4);

  // A command in between attached and released the session.
  program->session.SWApp = nullptr;
  ASSERT_TRUE(host.UnloadAddin(addin));
  EXPECT_EQ(MenusOf(host), before);
  EXPECT_EQ(program->session.SWApp, nullptr);
}

TEST_F(AddinOnTestHost, TheMenuItemLoadsTheMainWindowOncePerOpening) {
  ASSERT_TRUE(host.LoadAddin(addin));
  host.RunMenuItem(1, "Rovindel@Tessivane");
  host.RunMenuItem(1, "Rovindel@Tessivane");
  EXPECT_EQ(loads, 1);
  program->main.Unload();
  host.RunMenuItem(3, "Rovindel@Tessivane");
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(program->main.IsLoaded());
}

TEST_F(AddinOnTestHost, OtherMembersAnswerAsTheHostExpects) {
  EXPECT_FALSE(addin.OnHelp());
  EXPECT_EQ(addin.ToolbarFuncUpdate(), 0);
  EXPECT_EQ(addin.ToolbarID, 0);
  program->session.SWApp = &host;
  addin.OnNumberboxChanged();
  EXPECT_EQ(program->session.SWApp, nullptr);
  EXPECT_THROW(addin.CallByName("NoSuchMember"), RuntimeError);
}

}  // namespace
}  // namespace rovindel
