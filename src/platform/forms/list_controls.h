// ListBox and ComboBox: a list of entries, each with its whole-number item
// data, the current entry (ListIndex), the entry just added (NewIndex) and the
// optional case-insensitive sorting; the list box can select several entries,
// the combo box has an editable text (Style 0 and 1) or none (Style 2).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/forms/control.h"
#include "platform/forms/editable_text.h"

namespace kelvaro {

class ListControl : public Control {
 public:
  struct Item {
    std::string text;
    std::int64_t data = 0;
    bool selected = false;
  };

  // Adds an entry at index (-1: the end, or its sorted place when Sorted).
  void addItem(std::string text, int index = -1);
  // Adds many entries at once, as addItem(-1) one by one would place them
  // (each at its sorted place when Sorted, the equal ones in the given
  // order), with their item data; NewIndex is not set. One sort, one notice.
  void addItems(std::vector<Item> entries);
  // The entries replaced by those given, as clear() then addItems(): a list
  // replaced only by a whole reading, made before the call.
  void replaceItems(std::vector<Item> entries);
  // The same, the current entry kept current where the new entries hold it
  // (found by its item data, by its text when it has none), without Click;
  // where they don't, none is current.
  void replaceItemsKeepingCurrent(std::vector<Item> entries);
  void removeItem(int index);  // out of range: nothing
  void clear();
  int listCount() const { return static_cast<int>(items_.size()); }
  std::string list(int i) const;  // "" out of range
  void setList(int i, std::string text);
  std::int64_t itemData(int i) const;  // 0 out of range
  void setItemData(int i, std::int64_t data);
  int listIndex() const { return listIndex_; }
  // Runs Click only when the index changes; out-of-range values are ignored.
  void setListIndex(int i);
  int newIndex() const { return newIndex_; }
  bool sorted() const { return sorted_; }
  void setSorted(bool v);  // design time: keeps the entries added later in order
  int findItem(std::string_view text) const;  // exact text, -1 when absent
  const std::vector<Item>& items() const { return items_; }

  // The user picks an entry (by index or exact text): Click, also when it is
  // the current entry already.
  // shift: the keys held (keys::kShiftMask, kCtrlMask), for MouseDown and a
  // list box's extended selection.
  virtual bool userPick(int index, int shift = 0);
  bool userPick(std::string_view text);

 protected:
  ListControl(Form* form, std::string name, ControlKind kind);
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void defaultKeyDown(int keyCode, int shift) override;
  void copyDesign(const Control& from) override;
  // Sets the index without events; subclasses keep their text in step.
  virtual void indexChanged() {}
  // After any change of the entries: the notice, and the first empty entry
  // looked for again.
  void itemsChanged();
  // The first entry without text, -1 when none: a cleared combo text matches
  // it, and a picker may hold thousands of entries.
  int firstEmptyEntry() const;

  std::vector<Item> items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  bool sorted_ = false;

 private:
  mutable std::optional<int> firstEmpty_;
};

class ListBox : public ListControl {
 public:
  ListBox(Form* form, std::string name);

  int multiSelect() const { return multiSelect_; }  // 0 none, 1 simple, 2 extended
  void setMultiSelect(int v);
  // 0 standard, 1 a check box on each line showing its selection (apart
  // from the current line); design time.
  int style() const { return style_; }
  void setStyle(int v);
  bool selected(int i) const;
  // Runs Click when the selection changes. In a single-selection list,
  // selecting an entry makes it the ListIndex.
  void setSelected(int i, bool v);
  int selCount() const;
  std::vector<int> selectedIndexes() const;  // ascending
  std::string text() const { return list(listIndex_); }

  // Simple multi-selection toggles the entry. Extended: a plain click
  // selects only the entry, Ctrl+click toggles it, Shift+click selects the
  // entries from the anchor (the last plain or Ctrl click) to it. The entry
  // becomes the ListIndex; Click runs once.
  bool userPick(int index, int shift = 0) override;
  std::string_view defaultProperty() const override { return "Text"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;
  void indexChanged() override;

 private:
  void pickExtended(int index, int shift);

  int multiSelect_ = 0;
  int style_ = 0;
  int anchor_ = -1;  // where an extended Shift+click range starts
};

class ComboBox : public EditableText<ListControl> {
 public:
  ComboBox(Form* form, std::string name);

  int style() const { return style_; }  // 0 dropdown combo, 1 simple combo, 2 dropdown list
  void setStyle(int v);
  // Text by code: Change runs when it differs (Style 2: selects the entry
  // with that text, or nothing happens). ListIndex follows an exact match.
  void setText(std::string v);

  // The user opens the list (its arrow, a tap, F4 or Alt+Down): DropDown
  // runs before the list is shown, so that it may refill the entries.
  bool userDropDown();
  std::function<void()> onDropDown;

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;
  void indexChanged() override;
  void editChanged(const std::string& before) override;
  bool hasEditText() const override { return style_ != 2; }

 private:
  int style_ = 0;
};

}  // namespace kelvaro
