/*
 * Implements the control behind text boxes, lists, buttons, tabs and spinners, whose kind selects
 * what a new value, text or click does. Calls from the program change the state, tell the
 * observers through Notify and then fire the event handler, so a handler finds the new state in
 * place. The User methods stand for the person at the window: they test whether input is taken, in
 * most cases move the focus through the form, and then use the same setters or events. Access can
 * turn these calls into exceptions while a ControlAccessRefusal lives. CaptureDesignState and
 * Reset save and restore the designed state.
 */
#include "platform/forms/control.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>

#include "platform/forms/form.h"
#include "support/runtime_error.h"
#include "support/text_case.h"

namespace rovindel::forms {

// How many windows are loading, activating or unloading: their handlers set
// up their own controls and those of the windows they load.
std::atomic<int> windowsInLifeCycle{0};

namespace {

constexpr int kInvalidPropertyValue = 380;
constexpr int kInvalidArrayIndex = 381;
constexpr int kTextReadOnly = 383;
constexpr int kNoSuchArrayElement = 340;

// Counts the living ControlAccessRefusal objects, so nested ones go on refusing until the
// outermost ends.
std::atomic<int> refusals{0};

// These words go into the message of a refused access; a property without a case of its own reads
// as "window state".
const char* PropertyName(Property what) {
  switch (what) {
    case Property::Text: return "Text";
    case Property::Value: return "Value";
    case Property::Items: return "list";
    case Property::ListIndex: return "ListIndex";
    case Property::Tab: return "Tab";
    case Property::BackColor: return "BackColor";
    case Property::ForeColor: return "ForeColor";
    case Property::Enabled: return "Enabled";
    case Property::Visible: return "Visible";
    case Property::Locked: return "Locked";
    case Property::TabStop: return "TabStop";
    case Property::TabIndex: return "TabIndex";
    case Property::ToolTipText: return "ToolTipText";
    case Property::Range: return "range";
    case Property::Geometry: return "position";
    case Property::Checked: return "Checked";
    case Property::Picture: return "Picture";
    case Property::BorderStyle: return "BorderStyle";
    case Property::Drawing: return "drawing";
    case Property::Focus: return "focus";
    case Property::Repaint: return "repaint";
    case Property::Playing: return "animation";
    default: return "window state";
  }
}

bool IsInputKind(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::ListBox;
}

int32_t DefaultBackColor(ControlKind kind) {
  return IsInputKind(kind) ? kColorWindowBackground : kColorButtonFace;
}

// HasTabStop answers from this too, so a kind not listed here fails CanTakeFocus even when its
// TabStop property is set.
bool DefaultTabStop(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::TabControl:
    case ControlKind::PictureBox:
    case ControlKind::UpDown:
      return true;
    default:
      return false;
  }
}

// Outer spaces are dropped, but the rest must be one int to its last character: " 12 " gives 12,
// while "12.5", "+3", an empty text and a number too large for an int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox: return "text box";
    case ControlKind::ComboBox: return "combo box";
    case ControlKind::ListBox: return "list box";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::OptionButton: return "option button";
    case ControlKind::CommandButton: return "command button";
    case ControlKind::Label: return "label";
    case ControlKind::Frame: return "frame";
    case ControlKind::TabControl: return "tab control";
    case ControlKind::UpDown: return "up-down";
    case ControlKind::Image: return "image";
    case ControlKind::ImageList: return "image list";
    case ControlKind::PictureBox: return "picture box";
    case ControlKind::MenuItem: return "menu item";
    case ControlKind::Animation: return "animation";
    case ControlKind::CommonDialog: return "common dialog";
  }
  return "control";
}

Control::Control(std::string name, ControlKind kind, int index)
    : BackColor(*this, Property::BackColor, DefaultBackColor(kind)),
      TabStop(*this, Property::TabStop, DefaultTabStop(kind)),
      name_(std::move(name)),
      kind_(kind),
      index_(index) {
  // Gives Reset a state to return to even for a control built without a form.
  CaptureDesignState();
}

Control::Control(Form& form, std::string name, ControlKind kind, const Design& design, int index)
    : Control(std::move(name), kind, index) {
  form_ = &form;
  Apply(design);
  form.Register(*this);
  // Captured again because the delegated constructor saved the kind's defaults, before the design
  // was applied.
  CaptureDesignState();
}

// Text, value and choice are stored directly, so no Change or Click fires, and the choice comes
// from the design's own index rather than from its text.
void Control::Apply(const Design& d) {
  page_ = d.page;
  container_ = d.container;
  label_ = d.label;
  buddy_ = d.buddy;
  listOnly_ = d.listOnly;
  text_ = d.text;
  shownText_ = d.text;
  value_ = d.value;
  items_ = d.items;
  // itemData_ keeps the length of items_, so one range test serves both; AddItem, RemoveItem and
  // Clear change the two together.
  itemData_.assign(items_.size(), 0);
  listIndex_ = d.listIndex;
  Locked = d.locked || d.readOnly;
  Enabled = d.enabled;
  Visible = d.visible;
  // An explicit setting in the design wins. Without one, a read-only control gets no tab stop and
  // the read-only colour, and another gets the defaults of its kind.
  TabStop = d.tabStop.value_or(d.readOnly ? false : DefaultTabStop(kind_));
  BackColor = d.backColor.value_or(d.readOnly ? kColorReadOnly : DefaultBackColor(kind_));
  ToolTipText = d.toolTip;
  Picture = d.picture;
  Min = d.min;
  Max = d.max;
  Increment = d.increment;
  Move(d.left, d.top, d.width, d.height);
}

ControlAccessRefusal::ControlAccessRefusal() { ++refusals; }

ControlAccessRefusal::~ControlAccessRefusal() { --refusals; }

// Refuses when a refusal is alive, the control belongs to a loaded form and no window is in its
// life cycle. A control without a form passes, as does one whose form is still loading.
void Control::Access(const char* what) const {
  if (refusals == 0 || form_ == nullptr || !form_->IsLoaded() || windowsInLifeCycle > 0) return;
  throw ControlAccessRefused(form_->Name() + "." + FullName() + ": " + what + " refused");
}

void Control::Reading(Property what) const {
  // The count is tested here as well as in Access, so that an ordinary read does not build the
  // message string.
  if (refusals != 0) Access((std::string(PropertyName(what)) + " read").c_str());
}

// A negative index marks a control outside an array. The name "Cell" with index 2 gives "Cell(2)".
std::string Control::FullName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::SetText(std::string_view text) {
  Access("SetText");
  if (kind_ == ControlKind::ComboBox && listOnly_) {
    // A list-only combo takes one of its items (and chooses it) or nothing.
    const int found = FindItem(text);
    // An empty text that names no item clears the choice instead of failing. Case is ignored in
    // the search, and SetListIndex then takes the item's own spelling: "steel" chooses and shows
    // "Steel", with a Click rather than a Change.
    if (found < 0 && !text.empty()) throw RuntimeError(kTextReadOnly, "'Text' property is read-only");
    if (found >= 0) SetListIndex(found);
    else SetListIndex(-1);
    return;
  }
  SetTextFromCode(text, kind_ == ControlKind::TextBox || kind_ == ControlKind::ComboBox, true);
}

// The number is stored after SetText because setting the text resets shownNumber_. In a list-only
// combo the item's spelling is what is shown, so a text that differs from it in case gets no
// number.
void Control::SetNumberText(std::string_view text, double number) {
  SetText(text);
  // Unless the Change the text fired wrote another.
  if (shownText_ == text) shownNumber_ = number;
}

// Works as SetText does, Change included, but leaves shownText_ and shownNumber_ as they were and
// does not refuse a text missing from a list-only combo.
void Control::ProposeText(std::string_view text) {
  Access("SetText");
  SetTextFromCode(text, kind_ == ControlKind::TextBox || kind_ == ControlKind::ComboBox, false);
}

void Control::SetTextFromCode(std::string_view text, bool fireChange, bool shown) {
  // A combo box shows an item when its text names one; the program sets the
  // text of its lists and relies on the choice following it.
  if (kind_ == ControlKind::ComboBox) {
    // A text that names no item gives -1, which also means no choice, so the choice is dropped as
    // soon as the text leaves the list.
    const int found = FindItem(text);
    if (found != listIndex_) {
      listIndex_ = found;
      Notify(Property::ListIndex);
    }
  }
  // Before the Change, whose handler may write the text again.
  if (shown) {
    shownText_ = std::string(text);
    shownNumber_.reset();
  }
  // The same text ends here without a Change, although the choice and the shown text may have been
  // updated above.
  if (text_ == text) return;
  text_ = std::string(text);
  Notify(Property::Text);
  if (fireChange) FireChange();
}

// The first match wins, so with "M6" and "m6" both in the list the later one is not reached by its
// text.
int Control::FindItem(std::string_view text) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (EqualIgnoringCase(items_[i], text)) return static_cast<int>(i);
  return -1;
}

// For a check box or an up-down the range is tested before anything is written, so a refused value
// leaves the old one standing.
void Control::SetValue(int value) {
  Access("SetValue");
  switch (kind_) {
    case ControlKind::CheckBox:
      if (value < kUnchecked || value > kGrayed) throw RuntimeError(kInvalidPropertyValue, "Invalid property value");
      if (value_ == value) return;
      value_ = value;
      Notify(Property::Value);
      FireClick();
      return;
    case ControlKind::OptionButton: {
      const int normalized = value != 0 ? 1 : 0;
      // Clearing an option fires no Click and chooses no other of its group, so a group may be
      // left with none chosen.
      if (normalized == 0) {
        if (value_ == 0) return;
        value_ = 0;
        Notify(Property::Value);
        return;
      }
      // Choosing an option clears the others of its group; an option set
      // True again still reports the click.
      if (form_ != nullptr) {
        for (Control* other : form_->Controls()) {
          if (other == this || other->kind_ != ControlKind::OptionButton || other->value_ == 0) continue;
          // A group is the options that share both page and container. They are cleared before
          // this one is set, with a Value notice but no Click, so observers are not told of the
          // new choice while an old one stands.
          if (other->page_ != page_ || other->container_ != container_) continue;
          other->value_ = 0;
          other->Notify(Property::Value);
        }
      }
      if (value_ != 1) {
        value_ = 1;
        Notify(Property::Value);
      }
      FireClick();
      return;
    }
    case ControlKind::CommandButton:
      // A button stores no value: a non-zero write acts as a press.
      if (value != 0) FireClick();
      return;
    case ControlKind::UpDown:
      // Min may lie above Max, which turns the direction round: Min 10 and Max 0 still accept 0 to
      // 10.
      if (value < std::min<int>(Min, Max) || value > std::max<int>(Min, Max))
        throw RuntimeError(kInvalidPropertyValue, "Invalid property value");
      if (value_ == value) return;
      value_ = value;
      Notify(Property::Value);
      FireChange();
      return;
    default:
      // The remaining kinds store the number and tell observers, without a Click or Change.
      if (value_ == value) return;
      value_ = value;
      Notify(Property::Value);
      return;
  }
}

void Control::AddItem(std::string item, int index) {
  Access("AddItem");
  // An index equal to the count is accepted and appends, as a negative one does.
  if (index > ListCount()) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  if (index < 0) {
    items_.push_back(std::move(item));
    itemData_.push_back(0);
    newIndex_ = ListCount() - 1;
  } else {
    items_.insert(items_.begin() + index, std::move(item));
    itemData_.insert(itemData_.begin() + index, 0);
    // Keeps the choice on its item: with item 2 chosen, an insert at 1 makes the choice 3.
    if (listIndex_ >= index) ++listIndex_;
    newIndex_ = index;
  }
  Notify(Property::Items);
}

void Control::RemoveItem(int index) {
  Access("RemoveItem");
  if (index < 0 || index >= ListCount()) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  items_.erase(items_.begin() + index);
  itemData_.erase(itemData_.begin() + index);
  // Removing the chosen item leaves no choice, and removing an earlier one moves it down: with 3
  // chosen, removing 1 makes it 2. The text stays and no Click fires.
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  Notify(Property::Items);
}

void Control::Clear() {
  Access("Clear");
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  // A combo loses its text with its list, without a Change; observers get the Items notice alone.
  if (kind_ == ControlKind::ComboBox) {
    text_.clear();
    shownText_.clear();
    shownNumber_.reset();
  }
  Notify(Property::Items);
}

const std::string& Control::List(int index) const {
  Access("List read");
  // The method returns a reference, so an index outside the list needs a string that outlives the
  // call. ItemData throws for such an index instead.
  static const std::string empty;
  return index >= 0 && index < ListCount() ? items_[static_cast<size_t>(index)] : empty;
}

int32_t Control::ItemData(int index) const {
  Access("ItemData read");
  if (index < 0 || index >= ListCount()) throw RuntimeError(kInvalidArrayIndex, "Invalid property array index");
  return itemData_[static_cast<size_t>(index)];
}

void Control::SetItemData(int index, int32_t data) {
  Access("SetItemData");
  if (index < 0 || index >= ListCount()) throw RuntimeError(kInvalidArrayIndex, "Invalid property array index");
  itemData_[static_cast<size_t>(index)] = data;
}

void Control::SetListIndex(int index) {
  Access("SetListIndex");
  if (index < -1 || index >= ListCount()) throw RuntimeError(kInvalidPropertyValue, "Invalid property value");
  if (index == -1) {
    // A combo with no choice may still hold free text, so there is nothing to do only when that is
    // empty too.
    if (listIndex_ == -1 && (kind_ != ControlKind::ComboBox || text_.empty())) return;
    listIndex_ = -1;
    if (kind_ == ControlKind::ComboBox) {
      text_.clear();
      shownText_.clear();
    shownNumber_.reset();
    }
    Notify(Property::ListIndex);
    return;
  }
  // Choosing the item already chosen is not skipped: it brings back the item's text and fires
  // Click again. Change does not fire.
  listIndex_ = index;
  text_ = items_[static_cast<size_t>(index)];
  shownText_ = text_;
  shownNumber_.reset();
  Notify(Property::ListIndex);
  FireClick();
}

void Control::SetTab(int tab) {
  Access("SetTab");
  // While Tabs() gives 0 there is no upper limit, so a tab may be set before the tabs are known.
  if (tab < 0 || (Tabs() > 0 && tab >= Tabs())) throw RuntimeError(kInvalidPropertyValue, "Invalid property value");
  if (tab == tab_) return;
  // TabClick is told which tab was left, so that is kept before tab_ is overwritten.
  const int previous = tab_;
  tab_ = tab;
  Notify(Property::Tab);
  if (TabClick) TabClick(previous);
}

void Control::Move(double left, double top, double width, double height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool Control::HasTabStop() const { return DefaultTabStop(kind_); }

bool Control::CanTakeFocus() const { return HasTabStop() && Enabled && Visible; }

void Control::SetFocus() {
  Access("SetFocus");
  // The program's request goes to FocusRequested, while the User methods move the focus with
  // MoveFocus.
  if (form_ != nullptr) form_->FocusRequested(*this);
}

bool Control::HasFocus() const { return form_ != nullptr && form_->ActiveControl() == this; }

void Control::FireClick() {
  Access("Click");
  if (Click) Click();
}

void Control::FireChange() {
  Access("Change");
  if (Change) Change();
}

// The key is taken by reference and UserPressesKey returns it afterwards, so a change made by the
// handler reaches the caller.
void Control::FireKeyPress(int16_t& keyAscii) {
  Access("KeyPress");
  if (KeyPress) KeyPress(keyAscii);
}

// Tells whether input may go on. A control without a form, or one that cannot take the focus, has
// nothing to wait for and gives true. Otherwise HasFocus is asked after the move, since the form
// may leave the focus where it was.
bool Control::FocusForUser() {
  if (form_ == nullptr || !CanTakeFocus()) return true;
  form_->MoveFocus(*this);
  return HasFocus();
}

// Locked is tested after the focus move, so a locked field can be entered but not changed.
void Control::UserTypes(std::string_view text) {
  if (!TakesUserInput()) return;
  if (kind_ != ControlKind::TextBox && kind_ != ControlKind::ComboBox) return;
  // Typing starts by entering the field; a field that kept the focus on a
  // rejected value gets the keys instead.
  if (!FocusForUser() || Locked) return;
  if (kind_ == ControlKind::ComboBox && listOnly_) return;
  // Typed text fires Change but does not count as shown by the program, so shownText_ and
  // shownNumber_ keep what the program last set.
  SetTextFromCode(text, true, false);
}

// Returns the key as the handler left it, or 0 when the control takes no input, does not get the
// focus, or the form's PreviewKey turns the key down.
int16_t Control::UserPressesKey(int16_t keyAscii) {
  if (!TakesUserInput() || !FocusForUser()) return 0;
  if (form_ != nullptr && !form_->PreviewKey(keyAscii)) return 0;
  FireKeyPress(keyAscii);
  return keyAscii;
}

void Control::UserClicks() {
  if (!TakesUserInput()) return;
  // The click takes the focus first, so the field being edited commits
  // before the click is handled; a field that keeps the focus does not stop
  // the click, as in the toolkit.
  FocusForUser();
  // SetValue fires the Click for check boxes and options, so those cases must not fire it again. A
  // grayed check box becomes checked, since it is not kChecked.
  switch (kind_) {
    case ControlKind::CheckBox:
      SetValue(value_ == kChecked ? kUnchecked : kChecked);
      break;
    case ControlKind::OptionButton:
      SetValue(1);
      break;
    case ControlKind::TabControl:
      // The click just takes the focus; choosing a tab comes in through UserSelectsTab.
      break;
    default:
      FireClick();
      break;
  }
}

void Control::UserDoubleClicks() {
  if (!TakesUserInput()) return;
  FocusForUser();
  if (DblClick) DblClick();
}

void Control::UserOpensList() {
  if (!TakesUserInput() || kind_ != ControlKind::ComboBox) return;
  FocusForUser();
  if (DropDown) DropDown();
}

void Control::UserChooses(int index) {
  if (!TakesUserInput()) return;
  FocusForUser();
  if (Locked) return;
  // An index outside the list is ignored, -1 included, though the program may pass -1 to
  // SetListIndex to clear the choice.
  if (index < 0 || index >= ListCount()) return;
  SetListIndex(index);
}

void Control::UserSpins(bool up) {
  if (!TakesUserInput() || kind_ != ControlKind::UpDown) return;
  // The arrows step from what the box shows, so a count typed into the box
  // and not yet committed is where the step starts.
  Control* buddy = Buddy();
  // Stays the starting point when there is no buddy or its text is not a whole number.
  int position = value_;
  if (buddy != nullptr) {
    if (auto shown = WholeNumber(buddy->Text())) position = *shown;
  }
  const int low = std::min<int>(Min, Max), high = std::max<int>(Min, Max);
  // Up moves toward Max even when Max is the smaller: with Min 10, Max 0 and Increment 1, up from
  // 4 gives 3.
  const int step = Min <= Max ? Increment : -Increment;
  const int next = std::clamp(position + (up ? step : -step), low, high);
  // At a limit there is nothing to do unless the box shows something else. With a range of 0 to
  // 100, value_ at 100 and 250 typed, up gives 251, clamped to 100, and the click still writes 100
  // into the box.
  if (next == value_ && (buddy == nullptr || WholeNumber(buddy->Text()) == next)) return;
  value_ = next;
  Notify(Property::Value);
  // The buddy's own Change runs here, before this control's Change and UpClick or DownClick, so
  // those find the new number in the box.
  if (buddy != nullptr) buddy->SetTextFromCode(std::to_string(next), true, false);
  FireChange();
  if (up && UpClick) UpClick();
  if (!up && DownClick) DownClick();
}

void Control::UserSelectsTab(int tab) {
  if (!TakesUserInput() || kind_ != ControlKind::TabControl) return;
  // Without tabs nothing passes this test, unlike in SetTab.
  if (tab < 0 || tab >= Tabs()) return;
  SetTab(tab);
}

void Control::UserMovesFocusHere() {
  if (form_ == nullptr || !CanTakeFocus()) return;
  form_->MoveFocus(*this);
}

// The mouse events go straight to their handlers and do not move the focus; UserClicks does that.
void Control::UserMouseDown(int button, int shift, double x, double y) {
  if (TakesUserInput() && MouseDown) MouseDown(button, shift, x, y);
}

void Control::UserMouseUp(int button, int shift, double x, double y) {
  if (TakesUserInput() && MouseUp) MouseUp(button, shift, x, y);
}

void Control::UserMouseMove(int button, int shift, double x, double y) {
  if (TakesUserInput() && MouseMove) MouseMove(button, shift, x, y);
}

Control* Control::Buddy() const {
  if (buddy_.empty() || form_ == nullptr) return nullptr;
  return form_->FindByFullName(buddy_);
}

// The returned id is what Unsubscribe takes. Ids count up, so an old one does not remove a later
// observer, and an unknown one removes nothing.
int Control::Subscribe(Observer observer) {
  observers_.emplace_back(nextSubscription_, std::move(observer));
  return nextSubscription_++;
}

void Control::Unsubscribe(int subscription) {
  std::erase_if(observers_, [&](const auto& o) { return o.first == subscription; });
}

void Control::Notify(Property what) {
  if (refusals != 0) Access((std::string(PropertyName(what)) + " written").c_str());
  if (observers_.empty()) return;
  const auto observers = observers_;  // an observer may unsubscribe while told
  // An observer removed during this round is still in the copy and gets this notice.
  for (const auto& [id, observer] : observers) observer(*this, what);
}

void Control::CaptureDesignState() {
  // Values are matched by position, so a field added to DesignState needs its place here and its
  // line in Reset. Page, container, label and buddy are not saved, and Reset leaves them alone.
  design_ = DesignState{text_,   value_,  items_,    itemData_,   listIndex_, tab_, BackColor,   ForeColor,
                        Enabled, Visible, Locked,    TabStop,     Checked,    Tag,  ToolTipText, Picture,
                        Min,     Max,     Increment, BorderStyle, Left,       Top,  Width,       Height};
}

void Control::Reset() {
  text_ = design_.text;
  shownText_ = design_.text;
  shownNumber_.reset();
  value_ = design_.value;
  items_ = design_.items;
  itemData_ = design_.itemData;
  listIndex_ = design_.listIndex;
  newIndex_ = -1;
  tab_ = design_.tab;
  // The notices wait until text, list, choice and tab are back, so an observer that reads more
  // than the property named finds them in agreement.
  Notify(Property::Text);
  Notify(Property::Value);
  Notify(Property::Items);
  Notify(Property::Tab);
  BackColor = design_.backColor;
  ForeColor = design_.foreColor;
  Enabled = design_.enabled;
  Visible = design_.visible;
  Locked = design_.locked;
  TabStop = design_.tabStop;
  Checked = design_.checked;
  Tag = design_.tag;
  ToolTipText = design_.toolTip;
  Picture = design_.picture;
  Min = design_.min;
  Max = design_.max;
  Increment = design_.increment;
  BorderStyle = design_.borderStyle;
  Move(design_.left, design_.top, design_.width, design_.height);
  // The event handlers are dropped, while the observers stay subscribed. Text and value were
  // restored directly, so no Change or Click fired on the way.
  Click = Change = GotFocus = LostFocus = DropDown = DblClick = UpClick = DownClick = nullptr;
  TabClick = nullptr;
  KeyPress = nullptr;
  MouseDown = MouseUp = MouseMove = nullptr;
}

ControlArray::ControlArray(std::string name, ControlKind kind, std::initializer_list<int> indices)
    : name_(std::move(name)) {
  // These elements have no form, so focus requests do nothing, Buddy finds none and Access lets
  // them pass.
  for (int i : indices) controls_.emplace(i, std::make_unique<Control>(name_, kind, i));
}

ControlArray::ControlArray(Form& form, std::string name, ControlKind kind, std::initializer_list<Element> elements)
    : ControlArray(form, std::move(name), kind, std::vector<Element>(elements)) {}

ControlArray::ControlArray(Form& form, std::string name, ControlKind kind, const std::vector<Element>& elements)
    : name_(std::move(name)) {
  // Each element is held through a pointer, so the address its constructor registers with the form
  // stays the same.
  for (const Element& e : elements) controls_.emplace(e.index, std::make_unique<Control>(form, name_, kind, e.design, e.index));
}

Control& ControlArray::operator()(int index) {
  auto it = controls_.find(index);
  if (it == controls_.end())
    throw RuntimeError(kNoSuchArrayElement, "Control array element '" + std::to_string(index) + "' doesn't exist");
  return *it->second;
}

const Control& ControlArray::operator()(int index) const {
  // Borrows the lookup above, which changes nothing, so a missing index throws the same error
  // here.
  return const_cast<ControlArray&>(*this)(index);
}

std::vector<int> ControlArray::Indices() const {
  std::vector<int> out;
  for (const auto& [i, c] : controls_) out.push_back(i);
  return out;
}

}  // namespace rovindel::forms
