// The event semantics the window handlers rely on: which assignments from
// code fire Click or Change, what the designer's actions fire, and what a
// locked or disabled control refuses.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "support/runtime_error.h"

namespace rovindel::forms {
namespace {

// Records every handler call of the controls it watches, in order.
struct EventLog {
  std::vector<std::string> events;
  void Watch(Control& c) {
    const std::string n = c.FullName();
    c.Click = [this, n] { events.push_back(n + ".Click"); };
    c.Change = [this, n] { events.push_back(n + ".Change"); };
    c.DropDown = [this, n] { events.push_back(n + ".DropDown"); };
    c.TabClick = [this, n](int previous) { events.push_back(n + ".TabClick(" + std::to_string(previous) + ")"); };
    c.UpClick = [this, n] { events.push_back(n + ".UpClick"); };
    c.DownClick = [this, n] { events.push_back(n + ".DownClick"); };
  }
};

class TestForm : public Form {
 public:
  TestForm() : Form("frmTest", "Test") {}
  Control cmbList{*this, "cmbList", ControlKind::ComboBox, {.items = {"Alpha", "Beta", "Gamma"}}};
  Control cmbStrict{*this, "cmbStrict", ControlKind::ComboBox, {.items = {"One", "Two"}, .listOnly = true}};
  Control txtBox{*this, "txtBox", ControlKind::TextBox, {.text = "1"}};
  Control lblCaption{*this, "lblCaption", ControlKind::Label, {.text = "Caption"}};
  Control chkBox{*this, "chkBox", ControlKind::CheckBox};
  ControlArray optChoice{*this, "optChoice", ControlKind::OptionButton,
                         {{0, {.page = 1, .value = 1}}, {1, {.page = 1}}, {2, {.page = 1}}}};
  Control optElsewhere{*this, "optElsewhere", ControlKind::OptionButton, {.page = 2, .value = 1}};
  Control tabPages{*this, "tabPages", ControlKind::TabControl, {.items = {"A", "B", "C"}}};
  Control txtCount{*this, "txtCount", ControlKind::TextBox, {.text = "10"}};
  Control udCount{*this, "udCount", ControlKind::UpDown, {.value = 10, .min = 1, .max = 12, .buddy = "txtCount"}};
};

class ControlEventsTest : public ::testing::Test {
 protected:
  TestForm form;
  EventLog log;
};

TEST_F(ControlEventsTest, ListIndexSetFromCodeFiresClickOnceWithTheItemAsText) {
  log.Watch(form.cmbList);
  form.cmbList.Click = [&] {
    // The handler already sees the new choice.
    log.events.push_back("Click:" + form.cmbList.Text() + "@" + std::to_string(form.cmbList.ListIndex()));
  };
  form.cmbList.SetListIndex(1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"Click:Beta@1"}));

  // Setting the same position again is reported again, as the toolkit did.
  form.cmbList.SetListIndex(1);
  EXPECT_EQ(log.events.size(), 2u);

  // Clearing the choice empties the text and reports nothing.
  form.cmbList.SetListIndex(-1);
  EXPECT_EQ(form.cmbList.Text(), "");
  EXPECT_EQ(log.events.size(), 2u);
  EXPECT_THROW(form.cmbList.SetListIndex(3), RuntimeError);
}

TEST_F(ControlEventsTest, ComboTextFollowsTheItemsWithoutAClick) {
  log.Watch(form.cmbList);
  form.cmbList.SetText("gamma");  // the toolkit matched items without regard to case
  EXPECT_EQ(form.cmbList.ListIndex(), 2);
  form.cmbList.SetText("Delta");
  EXPECT_EQ(form.cmbList.ListIndex(), -1);
  EXPECT_EQ(form.cmbList.Text(), "Delta");
  EXPECT_EQ(log.events, (std::vector<std::string>{"cmbList.Change", "cmbList.Change"}));

  // Items added under a text that names one of them leave the choice alone
  // until the text is set again.
  form.cmbList.Clear();
  form.cmbList.SetText("Draw flange");
  form.cmbList.AddItem("No flange");
  form.cmbList.AddItem("Draw flange");
  EXPECT_EQ(form.cmbList.ListIndex(), -1);
  form.cmbList.SetText("Draw flange");
  EXPECT_EQ(form.cmbList.ListIndex(), 1);
}

TEST_F(ControlEventsTest, ListOnlyComboRefusesATextThatIsNoItem) {
  log.Watch(form.cmbStrict);
  try {
    form.cmbStrict.SetText("Three");
    FAIL() << "a list-only combo took a text that is none of its items";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 383);
  }
  EXPECT_EQ(form.cmbStrict.ListIndex(), -1);
  form.cmbStrict.SetText("Two");
  EXPECT_EQ(form.cmbStrict.ListIndex(), 1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"cmbStrict.Click"}));
}

TEST_F(ControlEventsTest, LockedListTakesAChoiceOnlyWhileItsDropDownHandlerUnlocksIt) {
  Control& list = form.cmbList;
  list.Locked = true;
  list.DropDown = [&] { list.Locked = false; };
  int clicks = 0;
  list.Click = [&] {
    list.Locked = true;
    ++clicks;
  };

  list.UserTypes("Typed");
  list.UserChooses(2);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(clicks, 0);

  list.UserOpensList();
  list.UserChooses(2);
  EXPECT_EQ(list.Text(), "Gamma");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(list.Locked);
}

TEST_F(ControlEventsTest, TextChangeFiresOnlyForTextAndComboBoxesAndOnlyWhenTheTextChanges) {
  log.Watch(form.txtBox);
  log.Watch(form.lblCaption);
  form.txtBox.SetText("1");
  form.txtBox.SetText("2");
  form.lblCaption.SetCaption("Other");
  EXPECT_EQ(log.events, (std::vector<std::string>{"txtBox.Change"}));
  EXPECT_EQ(form.lblCaption.Caption(), "Other");
}

TEST_F(ControlEventsTest, CheckBoxHasThreeStatesAndReportsEveryChange) {
  log.Watch(form.chkBox);
  form.chkBox.SetValue(kGrayed);
  form.chkBox.SetValue(kGrayed);
  form.chkBox.SetValue(kChecked);
  EXPECT_EQ(log.events, (std::vector<std::string>{"chkBox.Click", "chkBox.Click"}));
  EXPECT_THROW(form.chkBox.SetValue(3), RuntimeError);

  // The designer's click goes from ticked to clear, and from clear or grayed to ticked.
  const struct {
    int before, after;
  } cases[] = {{kChecked, kUnchecked}, {kUnchecked, kChecked}, {kGrayed, kChecked}};
  for (const auto& c : cases) {
    form.chkBox.SetValue(c.before);
    form.chkBox.UserClicks();
    EXPECT_EQ(form.chkBox.Value(), c.after) << "from " << c.before;
  }
}

TEST_F(ControlEventsTest, ChoosingAnOptionClearsItsGroupOnly) {
  log.Watch(form.optChoice(2));
  form.optChoice(2).SetValue(1);
  EXPECT_EQ(form.optChoice(0).Value(), 0);
  EXPECT_EQ(form.optChoice(2).Value(), 1);
  EXPECT_EQ(form.optElsewhere.Value(), 1) << "an option on another page is another group";
  // Set True again, the option still reports the click.
  form.optChoice(2).UserClicks();
  EXPECT_EQ(log.events, (std::vector<std::string>{"optChoice(2).Click", "optChoice(2).Click"}));
}

TEST_F(ControlEventsTest, TabChangeReportsThePreviousTab) {
  log.Watch(form.tabPages);
  form.tabPages.SetTab(2);
  form.tabPages.SetTab(2);
  form.tabPages.UserSelectsTab(0);
  EXPECT_EQ(log.events, (std::vector<std::string>{"tabPages.TabClick(0)", "tabPages.TabClick(2)"}));
  EXPECT_THROW(form.tabPages.SetTab(3), RuntimeError);
}

TEST_F(ControlEventsTest, UpDownStepsFromWhatItsBoxShowsAndStopsAtItsLimits) {
  log.Watch(form.txtCount);
  log.Watch(form.udCount);
  form.txtCount.UserTypes("11");  // typed, not yet committed
  log.events.clear();

  form.udCount.UserSpins(true);
  EXPECT_EQ(form.txtCount.Text(), "12");
  EXPECT_EQ(form.udCount.Value(), 12);
  EXPECT_EQ(log.events, (std::vector<std::string>{"txtCount.Change", "udCount.Change", "udCount.UpClick"}));

  log.events.clear();
  form.udCount.UserSpins(true);  // at the upper limit nothing moves
  EXPECT_TRUE(log.events.empty());
  form.udCount.UserSpins(false);
  EXPECT_EQ(form.txtCount.Text(), "11");
  EXPECT_THROW(form.udCount.SetValue(13), RuntimeError);
}

TEST_F(ControlEventsTest, EnterInATextBoxIsKeyPress13AndTheHandlerMaySwallowAKey) {
  std::vector<int16_t> keys;
  form.txtBox.KeyPress = [&](int16_t& key) {
    keys.push_back(key);
    if (key == 'x') key = 0;
  };
  EXPECT_EQ(form.txtBox.UserPressesKey(kKeyReturn), kKeyReturn);
  EXPECT_EQ(form.txtBox.UserPressesKey('x'), 0);
  EXPECT_EQ(keys, (std::vector<int16_t>{13, 'x'}));
}

// What a box shows is the program's until the designer changes it: typed
// or stepped it is the designer's, and a proposal the program offers counts
// as the designer's too. The number written with a text is given back only
// while the box still shows that text.
TEST_F(ControlEventsTest, ABoxKnowsWhetherItsTextIsTheProgramsOrTheDesigners) {
  Control& box = form.txtBox;
  EXPECT_FALSE(box.Edited());  // its design text
  box.SetNumberText("0.6693in", 17 / 25.4);
  EXPECT_FALSE(box.Edited());
  EXPECT_EQ(box.ShownNumber(), 17 / 25.4);
  box.UserTypes("17mm");
  EXPECT_TRUE(box.Edited());
  EXPECT_EQ(box.ShownNumber(), std::nullopt);
  box.UserTypes("0.6693in");  // typed back to what the program wrote
  EXPECT_FALSE(box.Edited());
  EXPECT_EQ(box.ShownNumber(), 17 / 25.4);
  box.SetText("0.6693in");  // the same text, written for no number
  EXPECT_EQ(box.ShownNumber(), std::nullopt);
  box.ProposeText("1");
  EXPECT_TRUE(box.Edited());
  // A Change handler that writes another text leaves no number behind.
  box.Change = [&] { box.SetText("2.0000in"); };
  box.SetNumberText("1.5000in", 1.5);
  EXPECT_EQ(box.Text(), "2.0000in");
  EXPECT_FALSE(box.Edited());
  EXPECT_EQ(box.ShownNumber(), std::nullopt);
  box.Change = nullptr;

  form.txtCount.SetText("10");
  form.udCount.UserSpins(true);
  EXPECT_TRUE(form.txtCount.Edited());
  form.cmbList.UserTypes("Delta");
  EXPECT_TRUE(form.cmbList.Edited());
  form.cmbList.SetListIndex(0);
  EXPECT_FALSE(form.cmbList.Edited());
}

TEST_F(ControlEventsTest, ItemDataTravelsWithItsItemAndGoesBackToDesignOnUnload) {
  Control& list = form.cmbList;
  for (int i = 0; i < list.ListCount(); ++i) EXPECT_EQ(list.ItemData(i), 0) << list.List(i);
  list.SetItemData(0, 10);
  list.SetItemData(2, 30);
  list.AddItem("First", 0);
  list.SetItemData(list.NewIndex(), 5);
  list.AddItem("Last");
  EXPECT_EQ(list.ItemData(list.NewIndex()), 0);
  list.RemoveItem(2);  // "Beta"
  ASSERT_EQ(list.Items(), (std::vector<std::string>{"First", "Alpha", "Gamma", "Last"}));
  EXPECT_EQ(list.ItemData(0), 5);
  EXPECT_EQ(list.ItemData(1), 10);
  EXPECT_EQ(list.ItemData(2), 30);
  for (int outside : {-1, 4}) {
    try {
      list.ItemData(outside);
      FAIL() << "index " << outside;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 381);
    }
    EXPECT_THROW(list.SetItemData(outside, 1), RuntimeError);
  }

  form.Load();
  form.Unload();
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.ItemData(0), 0);
  list.SetItemData(1, 7);
  list.Clear();
  list.AddItem("Again");
  EXPECT_EQ(list.ItemData(0), 0);
}

TEST_F(ControlEventsTest, AWindowWithoutFocusTakesTheKeysAndKeyPreviewSeesThemFirst) {
  std::vector<std::string> keys;
  form.Form_KeyPress = [&](int16_t& key) {
    keys.push_back(std::string("form:") + static_cast<char>(key));
    if (key == 'q') key = 0;
  };
  form.txtBox.KeyPress = [&](int16_t& key) { keys.push_back(std::string("box:") + static_cast<char>(key)); };

  // No control has the focus: the window itself gets the key.
  EXPECT_EQ(form.UserPressesKey('a'), 'a');
  // A control with the focus gets it alone, unless the window previews keys.
  form.txtBox.SetFocus();
  EXPECT_EQ(form.UserPressesKey('b'), 'b');
  form.KeyPreview = true;
  EXPECT_EQ(form.txtBox.UserPressesKey('c'), 'c');
  EXPECT_EQ(form.UserPressesKey('q'), 0);  // swallowed before the box
  EXPECT_EQ(keys, (std::vector<std::string>{"form:a", "box:b", "form:c", "box:c", "form:q"}));

  // A preview that closes the window leaves the box nothing to handle.
  form.Load();
  form.Form_KeyPress = [&](int16_t&) { form.Unload(); };
  form.txtBox.KeyPress = [&](int16_t&) { FAIL() << "the box of a closed window took a key"; };
  form.txtBox.SetFocus();
  EXPECT_EQ(form.txtBox.UserPressesKey('z'), 0);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(form.Form_KeyPress);
}

TEST_F(ControlEventsTest, DisabledOrInvisibleControlsTakeNoUserAction) {
  log.Watch(form.chkBox);
  log.Watch(form.txtBox);
  form.chkBox.Enabled = false;
  form.chkBox.UserClicks();
  form.txtBox.Visible = false;
  form.txtBox.UserTypes("typed");
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(form.chkBox.Value(), kUnchecked);
  EXPECT_EQ(form.txtBox.Text(), "1");
  // Code still sets them.
  form.chkBox.SetValue(kChecked);
  EXPECT_EQ(log.events, (std::vector<std::string>{"chkBox.Click"}));
}

TEST_F(ControlEventsTest, ObserversHearPassivePropertiesWithoutTouchingTheHandlers) {
  std::vector<Property> heard;
  const int subscription = form.txtBox.Subscribe([&](Control&, Property p) { heard.push_back(p); });
  int changes = 0;
  form.txtBox.Change = [&] { ++changes; };

  form.txtBox.BackColor = kColorYellow;
  form.txtBox.BackColor = kColorYellow;  // no change, nothing told
  form.txtBox.Locked = true;
  form.txtBox.SetText("7");
  EXPECT_EQ(heard, (std::vector<Property>{Property::BackColor, Property::Locked, Property::Text}));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form.txtBox.BackColor, kColorYellow);

  form.txtBox.Unsubscribe(subscription);
  form.txtBox.Enabled = false;
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace rovindel::forms
