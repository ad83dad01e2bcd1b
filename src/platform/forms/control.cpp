#include "platform/forms/control.h"

#include "support/runtime_error.h"

namespace rovindel::forms {

Control::Control(std::string name, ControlKind kind, int index)
    : name_(std::move(name)), kind_(kind), index_(index) {}

void Control::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = std::string(text);
  if (kind_ == ControlKind::TextBox || kind_ == ControlKind::ComboBox) FireChange();
}

void Control::SetValue(int value) {
  if (value_ == value) {
    // An option button set True again still reports the click.
    if (kind_ == ControlKind::OptionButton && value != 0) FireClick();
    return;
  }
  value_ = value;
  if (kind_ == ControlKind::CheckBox || (kind_ == ControlKind::OptionButton && value != 0)) FireClick();
  else if (kind_ == ControlKind::UpDown) FireChange();
}

void Control::AddItem(std::string item, int index) {
  if (index < 0 || index > ListCount()) {
    if (index > ListCount()) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
    items_.push_back(std::move(item));
    return;
  }
  items_.insert(items_.begin() + index, std::move(item));
  if (listIndex_ >= index) ++listIndex_;
}

void Control::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  items_.erase(items_.begin() + index);
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
}

void Control::Clear() {
  items_.clear();
  listIndex_ = -1;
  if (kind_ == ControlKind::ComboBox) text_.clear();
}

const std::string& Control::List(int index) const {
  static const std::string empty;
  return index >= 0 && index < ListCount() ? items_[static_cast<size_t>(index)] : empty;
}

void Control::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) throw RuntimeError(err::InvalidCall, "Invalid property value");
  if (index == -1) {
    listIndex_ = -1;
    if (kind_ == ControlKind::ComboBox) text_.clear();
    return;
  }
  listIndex_ = index;
  text_ = items_[static_cast<size_t>(index)];
  FireClick();
}

void Control::SetTab(int tab) {
  if (tab == tab_) return;
  const int previous = tab_;
  tab_ = tab;
  if (TabClick) TabClick(previous);
}

void Control::FireClick() {
  if (Click) Click();
}

void Control::FireChange() {
  if (Change) Change();
}

void Control::FireKeyPress(int16_t& keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
}

void Control::CaptureDesignState() {
  design_ = DesignState{text_, value_, items_, listIndex_, tab_, BackColor, ForeColor, Enabled, Visible,
                        Locked, TabStop, Tag, ToolTipText, Min, Max, Increment};
}

void Control::Reset() {
  text_ = design_.text;
  value_ = design_.value;
  items_ = design_.items;
  listIndex_ = design_.listIndex;
  tab_ = design_.tab;
  BackColor = design_.backColor;
  ForeColor = design_.foreColor;
  Enabled = design_.enabled;
  Visible = design_.visible;
  Locked = design_.locked;
  TabStop = design_.tabStop;
  Tag = design_.tag;
  ToolTipText = design_.toolTip;
  Min = design_.min;
  Max = design_.max;
  Increment = design_.increment;
  Click = Change = GotFocus = LostFocus = DropDown = DblClick = UpClick = DownClick = nullptr;
  TabClick = nullptr;
  KeyPress = nullptr;
}

ControlArray::ControlArray(std::string name, ControlKind kind, std::initializer_list<int> indices)
    : name_(std::move(name)) {
  for (int i : indices) controls_.emplace(i, std::make_unique<Control>(name_, kind, i));
}

Control& ControlArray::operator()(int index) {
  auto it = controls_.find(index);
  if (it == controls_.end()) throw RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  return *it->second;
}

const Control& ControlArray::operator()(int index) const {
  return const_cast<ControlArray&>(*this)(index);
}

std::vector<int> ControlArray::Indices() const {
  std::vector<int> out;
  for (const auto& [i, c] : controls_) out.push_back(i);
  return out;
}

}  // namespace rovindel::forms
