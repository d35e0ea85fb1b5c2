#pragma once
// Menu items of a window's menu bar, their sub-menus and pop-up menus.
//
// A top-level item is built on the Form (it goes in the menu bar); a sub-item
// on its parent item. Caption "-" makes a separator. "&" marks the access
// key; the shortcut is given apart ("F5", "Ctrl+X", "Ctrl+Shift+S"). Click
// runs on the user's choice or the shortcut, and when code calls click().
// An item with sub-items runs Click as its sub-menu opens, as the original does.
#include <functional>
#include <memory>
#include <string>

#include "platform/form.h"

namespace platform {

class MenuItem {
 public:
  MenuItem(Form& form, const std::string& caption);
  MenuItem(MenuItem& parent, const std::string& caption);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Caption() const { return caption_; }
  void set_Caption(const std::string& c);
  bool Checked() const { return checked_; }
  void set_Checked(bool on);
  bool Enabled() const { return enabled_; }
  void set_Enabled(bool on);
  bool Visible() const { return visible_; }
  void set_Visible(bool on);
  const std::string& Shortcut() const { return shortcut_; }
  void set_Shortcut(const std::string& keys);  // "" = none; an unknown text gives none
  bool separator() const { return caption_ == "-"; }
  int Index() const { return index_; }
  void set_Index(int i) { index_ = i; }
  std::string Tag;

  // Runs Click as a choice of the user would (nothing when disabled).
  void click();
  // Shows the item's sub-items as a pop-up menu at the mouse pointer and
  // returns at once; the choice, if any, runs its Click later.
  void popup();

  std::function<void()> Click;

  struct Impl;
  Impl& impl() { return *impl_; }  // for the layer

 private:
  void apply_caption();
  std::unique_ptr<Impl> impl_;
  std::string caption_;
  std::string shortcut_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  int index_ = -1;
};

// The original's PopupMenu: pops the sub-items of `menu` up at the mouse.
inline void PopupMenu(MenuItem& menu) { menu.popup(); }

}  // namespace platform
