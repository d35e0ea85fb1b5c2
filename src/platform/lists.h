#pragma once
// List boxes and combo boxes, also used hidden as plain data structures
// (sorted dictionary lists, hidden word lists).
//
// Sorted order: entries compare case-insensitively, byte by byte after
// folding each Windows-1252 byte to its capital (a-z, the accented small
// letters E0..FE and š œ ž ÿ, as cp1252::upper); a shorter entry that is a
// prefix of a longer one comes first. Entries equal under this fold keep the
// order in which they were added (a new one goes after its equals). The
// insertion place is found by binary search, so 30000 additions stay fast.
//
// Indexes are 0-based; -1 means none. A bad index (out of range) makes
// List() return "", ItemData() return 0 and the setters and RemoveItem do
// nothing: never a crash.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"

namespace platform {

// The items of a list, Qt-free.
class ListData {
 public:
  explicit ListData(bool sorted = false) : sorted_(sorted) {}
  bool sorted() const { return sorted_; }
  // index -1 (or beyond the end) appends; sorted lists ignore the index.
  // Returns the index the item took.
  int add(const std::string& text, int index = -1);
  // Where add() would put it.
  int place_of(const std::string& text, int index = -1) const;
  bool remove(int index);
  void clear() {
    blocks_.clear();
    count_ = 0;
  }
  int count() const { return count_; }
  const std::string& text(int index) const;
  bool set_text(int index, const std::string& text);  // stays in place, even in sorted lists
  int32_t data(int index) const;
  bool set_data(int index, int32_t value);
  // The first item equal to `text` under the sorted order's comparison, or -1.
  int find(const std::string& text) const;

  // The sorted order's comparison: <0, 0, >0.
  static int compare(const std::string& a, const std::string& b);

 private:
  struct Item {
    std::string text;
    int32_t data = 0;
  };
  // Items in blocks of at most kBlock, so that an insertion moves a block,
  // not the whole list.
  static constexpr size_t kBlock = 256;
  struct Place {
    size_t block;
    size_t offset;
  };
  Place locate(int index) const;  // index in 0..count()
  const Item* item(int index) const;
  Item* item(int index);
  void insert_at(int index, Item item);
  bool sorted_;
  int count_ = 0;
  std::vector<std::vector<Item>> blocks_;
};

class ListModel;  // the Qt model over a ListData

// The parts common to list and combo boxes.
class ListControl : public Control {
 public:
  ~ListControl() override;
  void AddItem(const std::string& text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return data_.count(); }
  const std::string& List(int index) const { return data_.text(index); }
  void set_List(int index, const std::string& text);
  int32_t ItemData(int index) const { return data_.data(index); }
  void set_ItemData(int index, int32_t value) { data_.set_data(index, value); }
  // The index of the item added last, -1 before any.
  int NewIndex() const { return new_index_; }
  bool Sorted() const { return data_.sorted(); }
  int ListIndex() const { return list_index_; }
  // Selects an item (-1: none) and runs Click, every time; a bad index selects none.
  void set_ListIndex(int index);
  const ListData& data() const { return data_; }

  std::function<void()> Click;
  std::function<void()> DblClick;

 protected:
  ListControl(Container& c, QWidget* widget, int w, int h, bool sorted);
  virtual void show_selection() = 0;
  void user_selected(int index);  // the user's choice
  ListData data_;
  std::unique_ptr<ListModel> model_;
  int list_index_ = -1;
  int new_index_ = -1;
  bool syncing_ = false;  // the layer is changing the items: the view's moves are not the user's
};

class ListBox : public ListControl {
 public:
  explicit ListBox(Container& c, bool sorted = false);
  // The selected item's text, "" when none.
  std::string Text() const;
  int TopIndex() const;
  void set_TopIndex(int index);

 protected:
  void show_selection() override;
  bool handle_event(QEvent* e) override;
};

// Style 0: a text box with a drop-down list; style 2: a drop-down list only.
class ComboBox : public ListControl {
 public:
  enum Style { DropDownCombo = 0, DropDownList = 2 };
  explicit ComboBox(Container& c, bool sorted = false, Style style = DropDownCombo);
  // The edit text (style 0) or the selected item's text (style 2).
  std::string Text() const;
  // Style 0: sets the edit text and runs Change, every time. Style 2: selects
  // the item of that text (none when absent), running Click.
  void set_Text(const std::string& t);
  // The height the box needs for its font and style, in its container's
  // scale, whatever Height() was set to: the original's combo box took that
  // height by itself.
  int natural_height() const;

  std::function<void()> Change;

 protected:
  void show_selection() override;
  void type_character(int key_ascii) override;

 private:
  Style style_;
  std::string text_;
  bool quiet_ = false;
};

}  // namespace platform
