/*
 * Keeps the items of list boxes and combo boxes in blocks of strings and shows them through Qt
 * views. ListData holds the items, ListModel lets a view read them in place, and ListControl
 * changes both together and keeps the selected row in list_index_. A selection made by code goes
 * from list_index_ to the widget through show_selection; one made by the user comes back through
 * user_selected. syncing_ and signal blockers keep the first path from being taken for the second.
 */
#include "platform/lists.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <algorithm>

#include "common/cp1252.h"
#include "platform/form_internal.h"
#include "platform/text.h"

namespace platform {

namespace {
// Gives ListData::text() something to return by reference when the index names no item.
const std::string kNoText;
constexpr int kListW = 120, kListH = 97;
constexpr int kComboW = 120, kComboH = 21;
}  // namespace

// ---------------------------------------------------------------- ListData

int ListData::compare(const std::string& a, const std::string& b) { return cp1252::comparer_ordre_liste(a, b); }

// Walks the blocks, taking each one's size off the index. With blocks of 3 and 2 items, index 4
// leaves 1 after the first block and gives {1, 1}; index 5, the count, runs off the end. The index
// must not be negative.
ListData::Place ListData::locate(int index) const {
  size_t rest = static_cast<size_t>(index);
  for (size_t b = 0; b < blocks_.size(); ++b) {
    if (rest < blocks_[b].size()) return {b, rest};
    rest -= blocks_[b].size();
  }
  return {blocks_.size(), 0};  // the end
}

// The pointer holds only until the next insertion or removal, which moves items within and between
// blocks.
const ListData::Item* ListData::item(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  const Place p = locate(index);
  return &blocks_[p.block][p.offset];
}

ListData::Item* ListData::item(int index) { return const_cast<Item*>(static_cast<const ListData*>(this)->item(index)); }

// A sorted list ignores the index asked for. Otherwise an index outside 0..count means the end.
int ListData::place_of(const std::string& text, int index) const {
  if (!sorted_) return (index < 0 || index > count_) ? count_ : index;
  // The first block whose last item sorts after the text, then the place in it.
  const auto after = [&text](const std::vector<Item>& block) { return compare(text, block.back().text) < 0; };
  int before = 0;
  for (const auto& block : blocks_) {
    if (after(block)) {
      // upper_bound puts a text after those equal to it: "b" into a, b, b, c goes to 3.
      const auto it = std::upper_bound(block.begin(), block.end(), text,
                                       [](const std::string& t, const Item& i) { return compare(t, i.text) < 0; });
      return before + static_cast<int>(it - block.begin());
    }
    before += static_cast<int>(block.size());
  }
  return count_;
}

void ListData::insert_at(int index, Item it) {
  if (blocks_.empty()) blocks_.emplace_back();
  Place p = locate(index);
  // An append has no block of its own yet, so it goes at the end of the last one.
  if (p.block == blocks_.size()) p = {blocks_.size() - 1, blocks_.back().size()};
  auto& block = blocks_[p.block];
  block.insert(block.begin() + static_cast<std::ptrdiff_t>(p.offset), std::move(it));
  // Splitting bounds the cost of an insertion: at 2 * kBlock + 1 items the first kBlock stay and
  // the other kBlock + 1 become the next block. Inserting into blocks_ can invalidate the
  // reference `block`, so it must not be used after this.
  if (block.size() > 2 * kBlock) {
    std::vector<Item> tail(std::make_move_iterator(block.begin() + kBlock), std::make_move_iterator(block.end()));
    block.resize(kBlock);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(p.block) + 1, std::move(tail));
  }
  ++count_;
}

int ListData::add(const std::string& text, int index) {
  const int at = place_of(text, index);
  insert_at(at, Item{text, 0});
  return at;
}

bool ListData::remove(int index) {
  if (index < 0 || index >= count_) return false;
  const Place p = locate(index);
  auto& block = blocks_[p.block];
  block.erase(block.begin() + static_cast<std::ptrdiff_t>(p.offset));
  // No empty block may stay: place_of() and find() read back() of each block they reach.
  if (block.empty()) blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(p.block));
  --count_;
  return true;
}

const std::string& ListData::text(int index) const {
  const Item* i = item(index);
  return i ? i->text : kNoText;
}

bool ListData::set_text(int index, const std::string& text) {
  Item* i = item(index);
  if (!i) return false;
  i->text = text;
  return true;
}

int32_t ListData::data(int index) const {
  const Item* i = item(index);
  return i ? i->data : 0;
}

bool ListData::set_data(int index, int32_t value) {
  Item* i = item(index);
  if (!i) return false;
  i->data = value;
  return true;
}

int ListData::find(const std::string& text) const {
  if (sorted_) {
    // The first equal item: the place of anything sorting just before it.
    int before = 0;
    for (const auto& block : blocks_) {
      // Here `<=`, where place_of() has `<`: with blocks a, b and b, c, the first "b" is the last
      // item of the first block, at index 1.
      if (compare(text, block.back().text) <= 0) {
        const auto it = std::lower_bound(block.begin(), block.end(), text,
                                         [](const Item& i, const std::string& t) { return compare(i.text, t) < 0; });
        if (it != block.end() && compare(it->text, text) == 0) return before + static_cast<int>(it - block.begin());
        return -1;
      }
      before += static_cast<int>(block.size());
    }
    return -1;
  }
  // Without an order, the items are compared one by one and the first match wins.
  int i = 0;
  for (const auto& block : blocks_)
    for (const Item& it : block) {
      if (compare(it.text, text) == 0) return i;
      ++i;
    }
  return -1;
}

// ---------------------------------------------------------------- ListModel

class ListModel : public QAbstractListModel {
 public:
  explicit ListModel(const ListData& data) : data_(data) {}
  // A flat list: rows hang under the invalid root index, and an item has no rows of its own.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : data_.count(); }
  QVariant data(const QModelIndex& index, int role) const override {
    // An editable combo box reads its items by the edit role, a list view by the display role;
    // both get the same text.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return to_qstring(data_.text(index.row()));
  }
  // Each begin call must come before the change to the ListData and its end call after it, since
  // views use the row count on both sides.
  void inserting(int row) { beginInsertRows(QModelIndex(), row, row); }
  void inserted() { endInsertRows(); }
  void removing(int row) { beginRemoveRows(QModelIndex(), row, row); }
  void removed() { endRemoveRows(); }
  void resetting() { beginResetModel(); }
  void reset() { endResetModel(); }
  void changed(int row) { emit dataChanged(index(row), index(row)); }

 private:
  const ListData& data_;
};

// ---------------------------------------------------------------- ListControl

ListControl::ListControl(Container& c, QWidget* widget, int w, int h, bool sorted)
    : Control(c, widget, w, h), data_(sorted), model_(std::make_unique<ListModel>(data_)) {}

ListControl::~ListControl() {
  // The view goes before the model it shows.
  if (QCoreApplication::instance()) delete widget_;
  widget_ = nullptr;
}

void ListControl::AddItem(const std::string& text, int index) {
  // The model must announce the row before the item is in, so the place is worked out first; add()
  // then arrives at the same one.
  const int at = data_.place_of(text, index);
  // Views may move their selection while rows change; user_selected() ignores that, so no Click
  // comes of it.
  syncing_ = true;
  model_->inserting(at);
  data_.add(text, at);
  model_->inserted();
  syncing_ = false;
  new_index_ = at;
  // The selection follows its item: with row 2 selected, an item added at 1 makes it row 3. No
  // selection, -1, stays below any place.
  if (list_index_ >= at) {
    ++list_index_;
    show_selection();
  }
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= data_.count()) return;
  syncing_ = true;
  model_->removing(index);
  data_.remove(index);
  model_->removed();
  syncing_ = false;
  // Removing the selected item leaves nothing selected, without a Click; a removal above it moves
  // the selection up by one.
  if (list_index_ == index) {
    list_index_ = -1;
  } else if (list_index_ > index) {
    --list_index_;
  }
  show_selection();
}

void ListControl::Clear() {
  syncing_ = true;
  model_->resetting();
  data_.clear();
  model_->reset();
  syncing_ = false;
  list_index_ = -1;
  new_index_ = -1;
  show_selection();
}

void ListControl::set_List(int index, const std::string& text) {
  if (data_.set_text(index, text)) model_->changed(index);
}

void ListControl::set_ListIndex(int index) {
  list_index_ = (index >= 0 && index < data_.count()) ? index : -1;
  show_selection();
  // Click runs for a selection set by code too, even when the row is the same or the index was out
  // of range and became -1.
  if (Click) run_handler("List.Click", Click);
}

void ListControl::user_selected(int index) {
  // Stops changes caused by the model's updates and repeats of the row already selected.
  if (syncing_ || index == list_index_) return;
  list_index_ = index;
  if (Click) run_handler("List.Click", Click);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Container& c, bool sorted) : ListControl(c, new QListView(c.client_widget()), kListW, kListH, sorted) {
  auto* v = static_cast<QListView*>(widget_);
  // The view gets its selection model with the model, so this comes before the connection to
  // selectionModel() below.
  v->setModel(model_.get());
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->setUniformItemSizes(true);
  // Mouse events over the items go to the viewport, not to the view itself; the double click in
  // handle_event() comes from there.
  filter_events_of(v->viewport());
  // The selection, not the current row: a list that gets the focus makes its
  // first row current without selecting it, and that is no click.
  QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, widget_,
                   [this, v](const QItemSelection&, const QItemSelection&) {
                     const QModelIndexList rows = v->selectionModel()->selectedRows();
                     user_selected(rows.isEmpty() ? -1 : rows.front().row());
                   });
}

std::string ListBox::Text() const { return data_.text(list_index_); }

int ListBox::TopIndex() const {
  auto* v = static_cast<QListView*>(widget_);
  const QModelIndex i = v->indexAt(QPoint(1, 1));
  return i.isValid() ? i.row() : 0;
}

void ListBox::set_TopIndex(int index) {
  auto* v = static_cast<QListView*>(widget_);
  if (index >= 0 && index < data_.count()) v->scrollTo(model_->index(index), QAbstractItemView::PositionAtTop);
}

void ListBox::show_selection() {
  auto* v = static_cast<QListView*>(widget_);
  if (!v) return;
  // Blocked signals keep this from coming back as a user's choice, but the view does not hear of
  // the change either: hence the explicit scrollTo() and update().
  const QSignalBlocker block(v->selectionModel());
  if (list_index_ < 0) {
    v->selectionModel()->clear();
  } else {
    const QModelIndex i = model_->index(list_index_);
    v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    v->scrollTo(i);
  }
  v->viewport()->update();
}

bool ListBox::handle_event(QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && DblClick) run_handler("ListBox.DblClick", DblClick);
  return Control::handle_event(e);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Container& c, bool sorted, Style style)
    : ListControl(c, new QComboBox(c.client_widget()), kComboW, kComboH, sorted), style_(style) {
  auto* b = static_cast<QComboBox*>(widget_);
  b->setModel(model_.get());
  b->setEditable(style == DropDownCombo);
  b->setInsertPolicy(QComboBox::NoInsert);
  b->setCurrentIndex(-1);
  if (b->lineEdit()) {
    // Qt picks the item whose text the box holds when the edit line loses
    // the focus or takes Enter, and reports it as a choice; the original's
    // combo box does neither: only a choice in the list is a Click.
    QObject::disconnect(b->lineEdit(), &QLineEdit::editingFinished, b, nullptr);
    filter_events_of(b->lineEdit());
    // textEdited, unlike textChanged, stays silent when setEditText() writes the line, so
    // set_Text() runs Change itself.
    QObject::connect(b->lineEdit(), &QLineEdit::textEdited, widget_, [this](const QString& t) {
      text_ = from_qstring(t);
      if (Change) run_handler("ComboBox.Change", Change);
    });
  }
  QObject::connect(b, &QComboBox::activated, widget_, [this](int i) {
    // Set before user_selected(), so that a Click handler reading Text() gets the chosen item.
    if (style_ == DropDownCombo) text_ = data_.text(i);
    user_selected(i);
  });
}

// The widget's preferred height, converted from pixels to the container's units.
int ComboBox::natural_height() const { return container_->from_pixels(widget_->sizeHint().height()); }

std::string ComboBox::Text() const {
  if (style_ == DropDownList) return data_.text(list_index_);
  return text_;
}

void ComboBox::set_Text(const std::string& t) {
  if (style_ == DropDownList) {
    // Without an edit line a text can only select an equal item; find() gives -1 for an unknown
    // one, which clears the selection. Click runs, not Change.
    set_ListIndex(data_.find(t));
    return;
  }
  text_ = t;
  auto* b = static_cast<QComboBox*>(widget_);
  quiet_ = true;
  b->setEditText(to_qstring(t));
  quiet_ = false;
  if (Change) run_handler("ComboBox.Change", Change);
}

void ComboBox::show_selection() {
  auto* b = static_cast<QComboBox*>(widget_);
  if (!b) return;
  const QSignalBlocker block(b);
  b->setCurrentIndex(list_index_);
  if (style_ == DropDownCombo) {
    // With no row selected, the text typed or set before is kept and written back, since setting
    // index -1 empties the edit line.
    if (list_index_ >= 0) text_ = data_.text(list_index_);
    b->setEditText(to_qstring(text_));
  }
}

void ComboBox::type_character(int key_ascii) {
  auto* b = static_cast<QComboBox*>(widget_);
  // A list without an edit line takes no typing, and codes below 32 are control characters.
  if (!b->lineEdit() || key_ascii < 32) return;
  const char c = static_cast<char>(key_ascii);
  b->lineEdit()->insert(to_qstring(std::string_view(&c, 1)));
  // Read back whole, because the insertion happens at the cursor and replaces selected text.
  text_ = from_qstring(b->lineEdit()->text());
  if (Change) run_handler("ComboBox.Change", Change);
}

}  // namespace platform
