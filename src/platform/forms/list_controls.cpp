// ListBox and ComboBox: entries with item data, sorted insertion, the current
// entry and the multi-selection of list boxes, the text of combo boxes.
#include "platform/forms/list_controls.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {
// Keeps the entries of list and combo boxes in one vector, with the current position, the last
// insertion and a cached first empty entry beside it. Adding, removing, clearing and rewording
// entries end in itemsChanged, which drops the cache and sends the notice. setListIndex first
// calls the virtual indexChanged, where ListBox rewrites its selected flags and ComboBox its text,
// and only then sends its own notice and Click. ComboBox::editChanged works the other way and
// derives the position from the edited text. User picks run through the form's loop and begin with
// focus and MouseDown.
bool inRange(int i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }
bool isAscii(std::string_view s) {
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
  // for ASCII.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
// Equal without regard to case, for plain ASCII texts.
bool sameAscii(std::string_view a, std::string_view b) {
  // Equal lengths are required before b is indexed by the positions of a.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}
// LCase(a) < LCase(b), without making the lower-case texts for plain ASCII.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  // One non-ASCII side is enough to send both through LCase, so a pair is compared under a single
  // rule.
  if (!isAscii(a) || !isAscii(b)) return LCase(a) < LCase(b);
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(lowerAscii(x)) < static_cast<unsigned char>(lowerAscii(y));
  });
}
}  // namespace

// ---- ListControl ----

ListControl::ListControl(Form* form, std::string name, ControlKind kind) : Control(form, std::move(name), kind) {
  setBackColor(colors::kWindow);
}

void ListControl::addItem(std::string text, int index) {
  if (isNull()) return;
  std::size_t at = items_.size();
  if (index >= 0) {
    // An index equal to the count appends; a larger one is ignored and NewIndex keeps its value.
    // An explicit index also takes precedence over Sorted.
    if (static_cast<std::size_t>(index) > items_.size()) return;
    at = static_cast<std::size_t>(index);
  } else if (sorted_) {
    // Compared in place: a sorted list may hold thousands of entries.
    at = static_cast<std::size_t>(std::upper_bound(items_.begin(), items_.end(), text,
                                                   [](const std::string& t, const Item& it) {
                                                     return lessIgnoringCase(t, it.text);
                                                   }) -
                                  items_.begin());
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Item{std::move(text)});
  newIndex_ = static_cast<int>(at);
  // With entry 2 current, an insertion at 2 or before moves it to 3; with none current, -1 is
  // below any position and stays.
  if (listIndex_ >= newIndex_) ++listIndex_;  // the current entry stays current
  itemsChanged();
}

void ListControl::addItems(std::vector<Item> entries) {
  if (isNull() || entries.empty()) return;
  // Selection flags brought along by the caller are dropped, so new entries start unselected.
  for (Item& e : entries) e.selected = false;
  if (items_.empty()) {
    items_ = std::move(entries);
  } else {
    items_.reserve(items_.size() + entries.size());
    for (Item& e : entries) items_.push_back(std::move(e));
  }
  // Entries that come in order already (an ORDER BY on the name) cost one
  // pass without keys; others are sorted on keys made once per entry.
  if (sorted_ && !std::is_sorted(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return lessIgnoringCase(a.text, b.text);
      })) {
    std::vector<std::string> keys;
    keys.reserve(items_.size());
    for (const Item& it : items_) keys.push_back(LCase(it.text));
    std::vector<std::size_t> order(items_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Positions are sorted instead of entries, which lets the keys stay where they are. Stability
    // keeps equal texts in order, earlier entries ahead of the added ones.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // The current entry is remembered by address, which holds because items_ is not resized until
    // the moves are done. With "b" current at 0 and "a" added, order is 1, 0 and the new index is
    // 1.
    const Item* current = listIndex_ >= 0 ? &items_[static_cast<std::size_t>(listIndex_)] : nullptr;
    std::vector<Item> placed;
    placed.reserve(items_.size());
    int newCurrent = -1;
    for (std::size_t i : order) {
      if (current == &items_[i]) newCurrent = static_cast<int>(placed.size());
      placed.push_back(std::move(items_[i]));
    }
    items_ = std::move(placed);
    listIndex_ = newCurrent;  // the current entry stays current
  }
  itemsChanged();
}

void ListControl::removeItem(int index) {
  if (isNull() || !inRange(index, items_.size())) return;
  items_.erase(items_.begin() + index);
  // Removing the current entry leaves none current; no neighbour takes its place and Click does
  // not run.
  if (listIndex_ == index) {
    listIndex_ = -1;
    indexChanged();
  } else if (listIndex_ > index) {
    // Entries after the gap slide down, so a current 5 becomes 4 when entry 2 is removed.
    --listIndex_;
  }
  itemsChanged();
}

void ListControl::replaceItems(std::vector<Item> entries) {
  // clear also empties a combo's text and sends its own notice, so listeners hear of two changes
  // when there are entries to add.
  clear();
  addItems(std::move(entries));
}

void ListControl::replaceItemsKeepingCurrent(std::vector<Item> entries) {
  if (isNull()) return;
  const bool hadCurrent = inRange(listIndex_, items_.size());
  // A copy is needed, since clearing the vector destroys the entry that is searched for
  // afterwards.
  const Item current = hadCurrent ? items_[static_cast<std::size_t>(listIndex_)] : Item{};
  const int before = listIndex_;
  items_.clear();
  newIndex_ = -1;
  listIndex_ = -1;
  // addItems returns without a notice for an empty vector, so the emptied list has to report
  // itself here.
  if (entries.empty()) itemsChanged();
  else addItems(std::move(entries));
  // With nothing current before, indexChanged is not reached, and a combo's typed text that
  // matched no entry stays as it is.
  if (!hadCurrent) return;
  // An entry with data 7 is found again even under a new text, whereas one with data 0 needs
  // exactly the same text.
  const auto kept = std::find_if(items_.begin(), items_.end(), [&](const Item& it) {
    return current.data != 0 ? it.data == current.data : it.text == current.text;
  });
  if (kept != items_.end()) listIndex_ = static_cast<int>(kept - items_.begin());
  // Runs even when the position is the same, because an entry found by its data may have a new
  // text; when the entry is gone, a combo's text becomes empty.
  indexChanged();
  if (listIndex_ != before) notifyChanged("ListIndex");
}

void ListControl::clear() {
  if (isNull()) return;
  items_.clear();
  newIndex_ = -1;
  listIndex_ = -1;
  // Comes after the position is reset, so a combo reads "" for entry -1 and empties its text.
  indexChanged();
  itemsChanged();
}

std::string ListControl::list(int i) const { return inRange(i, items_.size()) ? items_[static_cast<std::size_t>(i)].text : std::string(); }

void ListControl::setList(int i, std::string text) {
  if (isNull() || !inRange(i, items_.size())) return;
  items_[static_cast<std::size_t>(i)].text = std::move(text);
  // A combo shows the text of its current entry and has to follow the new wording.
  if (i == listIndex_) indexChanged();
  itemsChanged();
}

std::int64_t ListControl::itemData(int i) const { return inRange(i, items_.size()) ? items_[static_cast<std::size_t>(i)].data : 0; }

void ListControl::setItemData(int i, std::int64_t data) {
  if (isNull() || !inRange(i, items_.size())) return;
  items_[static_cast<std::size_t>(i)].data = data;
}

void ListControl::setListIndex(int i) {
  // -1 is accepted and means no current entry. Setting the value already held stops here, before
  // Click.
  if (isNull() || i < -1 || i >= listCount() || i == listIndex_) return;
  listIndex_ = i;
  // Flags and text are brought into line first, so that a ListIndex listener or a Click handler
  // reads the new state.
  indexChanged();
  notifyChanged("ListIndex");
  raiseClick();
}

void ListControl::itemsChanged() {
  // Must precede the notice, or a listener that leads back to firstEmptyEntry would get an old
  // position.
  firstEmpty_.reset();
  notifyItemsChanged();
}

int ListControl::firstEmptyEntry() const {
  // An unset cache means not looked yet, while a stored -1 means looked and found none, so a list
  // without empty entries is scanned once between changes.
  if (!firstEmpty_) {
    const auto empty = std::find_if(items_.begin(), items_.end(), [](const Item& it) { return it.text.empty(); });
    firstEmpty_ = empty == items_.end() ? -1 : static_cast<int>(empty - items_.begin());
  }
  return *firstEmpty_;
}

void ListControl::setSorted(bool v) {
  if (!change(sorted_, v, "Sorted") || !v) return;
  // Sorting moves entries, so a cached position no longer holds.
  firstEmpty_.reset();
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return LCase(a.text) < LCase(b.text); });
}

int ListControl::findItem(std::string_view text) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Case counts here, and the first of several equal texts wins.
    if (items_[i].text == text) return static_cast<int>(i);
  }
  return -1;
}

// Choosing the current entry again is a choice too: Click runs, as it does
// not for code that sets ListIndex to the value it has.
bool ListControl::userPick(int index, int shift) {
  if (!reachable() || !inRange(index, items_.size())) return false;
  form()->loop().run([&] {
    userFocus();
    raiseMouseDown(keys::kLeftButton, shift, 0, 0);
    // setListIndex ignores the index already held, so a repeated pick needs its own branch to
    // raise Click.
    if (index != listIndex_) {
      setListIndex(index);
    } else {
      indexChanged();  // a combo's edited text becomes the entry's again
      raiseClick();
    }
  });
  return true;
}

bool ListControl::userPick(std::string_view text) { return userPick(findItem(text)); }

// The arrows move the current entry.
void ListControl::defaultKeyDown(int keyCode, int /*shift*/) {
  if (items_.empty()) return;
  // Down with no current entry gives -1 + 1 = 0; on the last entry min keeps the index and
  // setListIndex then does nothing.
  if (keyCode == keys::kDown) setListIndex(std::min(listIndex_ + 1, listCount() - 1));
  else if (keyCode == keys::kUp && listIndex_ > 0) setListIndex(listIndex_ - 1);
}

void ListControl::copyDesign(const Control& from) {
  Control::copyDesign(from);
  // The cast is unchecked, so from must be a ListControl. The entries and the current position are
  // not copied here.
  sorted_ = static_cast<const ListControl&>(from).sorted_;
}

const PropertyDef* ListControl::findOwnProperty(std::string_view property) const {
  using L = ListControl;
  // Built on the first call and shared by the instances, which is why each accessor takes the
  // control as an argument. ListCount and NewIndex are given a getter only.
  static const std::vector<PropertyDef> table = {
      indexedProp<L>("List", 1, [](const L& c, std::span<const int> a) { return Variant(c.list(a[0])); },
                     [](L& c, const Variant& v, std::span<const int> a) { c.setList(a[0], v.toText()); }),
      indexedProp<L>("ItemData", 1, [](const L& c, std::span<const int> a) { return Variant(static_cast<long long>(c.itemData(a[0]))); },
                     [](L& c, const Variant& v, std::span<const int> a) { c.setItemData(a[0], v.toInt64()); }),
      prop<L>("ListIndex", [](const L& c) { return Variant(c.listIndex()); },
              [](L& c, const Variant& v) { c.setListIndex(intFromVariant(v)); }),
      prop<L>("ListCount", [](const L& c) { return Variant(c.listCount()); }),
      prop<L>("NewIndex", [](const L& c) { return Variant(c.newIndex()); }),
      prop<L>("Sorted", [](const L& c) { return Variant(c.sorted()); },
              [](L& c, const Variant& v) { c.setSorted(v.toBool()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- ListBox ----

ListBox::ListBox(Form* form, std::string name) : ListControl(form, std::move(name), ControlKind::ListBox) {}

void ListBox::setMultiSelect(int v) { change(multiSelect_, v, "MultiSelect"); }

void ListBox::setStyle(int v) { change(style_, v, "Style"); }

bool ListBox::selected(int i) const { return inRange(i, items_.size()) && items_[static_cast<std::size_t>(i)].selected; }

void ListBox::setSelected(int i, bool v) {
  if (isNull() || !inRange(i, items_.size())) return;
  // In single selection the flag follows the current entry, so the request becomes a move of
  // ListIndex; unselecting an entry that is not current does nothing.
  if (multiSelect_ == 0) {
    if (v) setListIndex(i);
    else if (i == listIndex_) setListIndex(-1);
    return;
  }
  Item& item = items_[static_cast<std::size_t>(i)];
  if (item.selected == v) return;
  item.selected = v;
  notifyChanged("Selected");
  raiseClick();
}

int ListBox::selCount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& it) { return it.selected; }));
}

std::vector<int> ListBox::selectedIndexes() const {
  std::vector<int> out;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].selected) out.push_back(static_cast<int>(i));
  }
  return out;
}

// In a single-selection list the selected entry is the current one.
void ListBox::indexChanged() {
  // In a multi-selection the flags stand apart from the current entry and must survive a move of
  // it.
  if (multiSelect_ != 0) return;
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i].selected = static_cast<int>(i) == listIndex_;
}

// A multi-select list changes the selection and makes the entry current
// without the events of setListIndex; Click once.
bool ListBox::userPick(int index, int shift) {
  if (multiSelect_ == 0) return ListControl::userPick(index, shift);
  if (!reachable() || !inRange(index, items_.size())) return false;
  form()->loop().run([&] {
    userFocus();
    raiseMouseDown(keys::kLeftButton, shift, 0, 0);
    if (multiSelect_ == 2) {
      pickExtended(index, shift);
    } else {
      Item& item = items_[static_cast<std::size_t>(index)];
      item.selected = !item.selected;
    }
    // Assigned directly, since setListIndex would send its own notice and a second Click.
    listIndex_ = index;
    notifyChanged("Selected");
    raiseClick();
  });
  return true;
}

void ListBox::pickExtended(int index, int shift) {
  const bool ctrl = (shift & keys::kCtrlMask) != 0;
  if ((shift & keys::kShiftMask) != 0) {
    // Without a usable anchor the range shrinks to the clicked entry.
    const int from = inRange(anchor_, items_.size()) ? anchor_ : index;
    for (int i = 0; i < listCount(); ++i) {
      // With anchor 4 and index 2 the span is 2 to 4. Entries outside it are cleared unless Ctrl
      // is held, which adds the span to the existing selection.
      const bool inSpan = i >= std::min(from, index) && i <= std::max(from, index);
      if (inSpan || !ctrl) items_[static_cast<std::size_t>(i)].selected = inSpan;
    }
    // Shift leaves the anchor alone, so after that click a Shift+click on 6 spans 4 to 6.
    return;
  }
  anchor_ = index;
  for (int i = 0; i < listCount(); ++i) {
    Item& item = items_[static_cast<std::size_t>(i)];
    // A plain click sets the flag whatever it was; with Ctrl the first operand is false and the
    // flag flips.
    if (i == index) item.selected = !ctrl || !item.selected;
    else if (!ctrl) item.selected = false;
  }
}

void ListBox::copyDesign(const Control& from) {
  ListControl::copyDesign(from);
  // Only the design settings are taken over; the anchor stays this list's own.
  multiSelect_ = static_cast<const ListBox&>(from).multiSelect_;
  style_ = static_cast<const ListBox&>(from).style_;
}

const PropertyDef* ListBox::findOwnProperty(std::string_view property) const {
  using L = ListBox;
  static const std::vector<PropertyDef> table = {
      prop<L>("MultiSelect", [](const L& c) { return Variant(c.multiSelect()); },
              [](L& c, const Variant& v) { c.setMultiSelect(intFromVariant(v)); }),
      indexedProp<L>("Selected", 1, [](const L& c, std::span<const int> a) { return Variant(c.selected(a[0])); },
                     [](L& c, const Variant& v, std::span<const int> a) { c.setSelected(a[0], v.toBool()); }),
      prop<L>("Style", [](const L& c) { return Variant(c.style()); },
              [](L& c, const Variant& v) { c.setStyle(intFromVariant(v)); }),
      prop<L>("SelCount", [](const L& c) { return Variant(c.selCount()); }),
      prop<L>("Text", [](const L& c) { return Variant(c.text()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  // Lookup goes from the most derived table to the base, so a name defined here takes precedence
  // over the same name in ListControl or Control.
  return ListControl::findOwnProperty(property);
}

// ---- ComboBox ----

ComboBox::ComboBox(Form* form, std::string name) : EditableText(form, std::move(name), ControlKind::ComboBox) {}

void ComboBox::setStyle(int v) { change(style_, v, "Style"); }

// The text follows a pick from the list, without Change.
void ComboBox::indexChanged() {
  std::string t = list(listIndex_);
  // An equal text leaves the caret and the marked range where they were.
  if (t == e_.text) return;
  e_.text = std::move(t);
  // The old offsets belonged to the replaced text and could lie past the end of a shorter one.
  e_.selStart = 0;
  e_.selLength = 0;
  notifyChanged("Text");
}

// A typed or code-set text runs Change; the current entry follows an exact
// (case-insensitive) match of the new text.
void ComboBox::editChanged(const std::string& before) {
  if (e_.text == before) return;
  const std::string key = LCase(e_.text);
  const bool asciiKey = isAscii(e_.text);
  // A plain ASCII text is compared in place, a picker may hold thousands of
  // entries: LCase lowers no other character into ASCII, so only an entry of
  // the same length and letters matches it.
  auto matches = [&](const std::string& entry) {
    return asciiKey ? sameAscii(entry, e_.text) : LCase(entry) == key;
  };
  // An emptied text matches only an empty entry.
  int match = e_.text.empty() ? firstEmptyEntry() : -1;
  // The empty text was already answered from the cache, so the scan is for texts with content. The
  // first match wins, even if a later entry also agrees in letter case.
  for (std::size_t i = 0; i < items_.size() && !e_.text.empty(); ++i) {
    if (matches(items_[i].text)) {
      match = static_cast<int>(i);
      break;
    }
  }
  if (match != listIndex_) {
    // Not done through setListIndex, because that would run Click and let indexChanged overwrite a
    // typed "bob" with the entry's "Bob".
    listIndex_ = match;
    notifyChanged("ListIndex");
  }
  notifyChanged("Text");
  // Change comes last, so its handler already sees the matching ListIndex.
  raiseChange();
}

void ComboBox::setText(std::string v) {
  if (isNull()) return;
  if (style_ == 2) {
    // The exact spelling is tried first, so a list holding both "Bob" and "bob" can tell them
    // apart; case is ignored only when that fails.
    int i = findItem(v);
    if (i < 0) {
      for (std::size_t k = 0; k < items_.size(); ++k) {
        if (LCase(items_[k].text) == LCase(v)) i = static_cast<int>(k);
      }
    }
    // A text found nowhere leaves the current entry alone. A found one runs Click if the position
    // moves, and the combo's text then comes from the entry.
    if (i >= 0) setListIndex(i);
    return;
  }
  replaceText(std::move(v));
}

bool ComboBox::userDropDown() {
  if (!reachable()) return false;
  runEvent([this] {
    if (!onDropDown) return;
    // Calling a copy keeps the running function alive if the handler assigns onDropDown itself.
    auto h = onDropDown;
    h();
  });
  // True says that the control was reachable, even when no handler is set.
  return true;
}

void ComboBox::copyDesign(const Control& from) {
  EditableText::copyDesign(from);
  style_ = static_cast<const ComboBox&>(from).style_;
}

const PropertyDef* ComboBox::findOwnProperty(std::string_view property) const {
  using C = ComboBox;
  static const std::vector<PropertyDef> table = {
      prop<C>("Text", [](const C& c) { return Variant(c.text()); },
              [](C& c, const Variant& v) { c.setText(v.toText()); }),
      prop<C>("Style", [](const C& c) { return Variant(c.style()); },
              [](C& c, const Variant& v) { c.setStyle(intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return EditableText::findOwnProperty(property);
}

}  // namespace kelvaro
