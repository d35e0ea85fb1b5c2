#include "platform/menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/form_internal.h"
#include "platform/testing.h"
#include "platform/text.h"

namespace platform {

namespace {
// Each item's action knows its item, so that the items of a window can be
// walked in menu order.
constexpr const char* kItemProperty = "scrivok_menu_item";
}  // namespace

struct MenuItem::Impl {
  QPointer<QWidget> window;  // the form's top-level widget
  QPointer<QWidget> holder;  // the menu bar or the parent's menu
  QPointer<QAction> action;
  QPointer<QMenu> menu;      // made when the first sub-item comes
  MenuItem* self = nullptr;

  void connect_action() {
    action->setProperty(kItemProperty, QVariant::fromValue(reinterpret_cast<quintptr>(self)));
    QObject::connect(action, &QAction::triggered, action, [this] {
      // The check mark is the program's to set, not the click's.
      action->setChecked(self->checked_);
      if (self->Click) run_handler("Menu.Click", self->Click);
    });
  }

  QMenu* ensure_menu() {
    if (menu) return menu;
    menu = new QMenu(holder);
    QAction* old = action;
    action = menu->menuAction();
    action->setProperty(kItemProperty, QVariant::fromValue(reinterpret_cast<quintptr>(self)));
    holder->insertAction(old, action);
    holder->removeAction(old);
    if (window) window->removeAction(old);
    delete old;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] {
      if (self->Click) run_handler("Menu.Click", self->Click);
    });
    self->apply_caption();
    action->setEnabled(self->enabled_);
    action->setVisible(self->visible_);
    return menu;
  }
};

MenuItem::MenuItem(Form& form, const std::string& caption) : impl_(std::make_unique<Impl>()), caption_(caption) {
  impl_->self = this;
  auto* w = static_cast<QMainWindow*>(form.window_widget());
  impl_->window = w;
  impl_->holder = w->menuBar();
  impl_->action = new QAction(w);
  impl_->holder->addAction(impl_->action);
  impl_->connect_action();
  apply_caption();
}

MenuItem::MenuItem(MenuItem& parent, const std::string& caption) : impl_(std::make_unique<Impl>()), caption_(caption) {
  impl_->self = this;
  impl_->window = parent.impl_->window;
  impl_->holder = parent.impl_->ensure_menu();
  impl_->action = new QAction(impl_->holder);
  impl_->holder->addAction(impl_->action);
  // Shortcuts of items deep in menus work wherever the window has the focus.
  if (impl_->window) impl_->window->addAction(impl_->action);
  impl_->connect_action();
  apply_caption();
}

MenuItem::~MenuItem() {
  if (!QCoreApplication::instance()) return;
  if (impl_->menu) {
    delete impl_->menu.data();
  } else if (impl_->action) {
    delete impl_->action.data();
  }
}

void MenuItem::apply_caption() {
  QAction* a = impl_->action;
  if (!a) return;
  a->setSeparator(separator());
  if (!separator()) a->setText(to_qstring(caption_));
}

void MenuItem::set_Caption(const std::string& c) {
  caption_ = c;
  apply_caption();
}

void MenuItem::set_Checked(bool on) {
  checked_ = on;
  if (!impl_->action) return;
  if (on) impl_->action->setCheckable(true);
  impl_->action->setChecked(on);
  if (!on) impl_->action->setCheckable(false);
}

void MenuItem::set_Enabled(bool on) {
  enabled_ = on;
  if (impl_->action) impl_->action->setEnabled(on);
}

void MenuItem::set_Visible(bool on) {
  visible_ = on;
  if (impl_->action) impl_->action->setVisible(on);
}

void MenuItem::set_Shortcut(const std::string& keys) {
  shortcut_ = keys;
  if (impl_->action) impl_->action->setShortcut(QKeySequence::fromString(to_qstring(keys)));
}

void MenuItem::click() {
  if (!enabled_ || separator()) return;
  if (Click) run_handler("Menu.Click", Click);
}

void MenuItem::popup() {
  QMenu* m = impl_->ensure_menu();
  if (testing::under_test()) {
    testing::note_popup(caption_);
    return;
  }
  m->popup(QCursor::pos());
}

namespace {
void collect_items(const QList<QAction*>& actions, std::vector<MenuItem*>& out) {
  for (QAction* a : actions) {
    const QVariant v = a->property(kItemProperty);
    if (v.isValid()) out.push_back(reinterpret_cast<MenuItem*>(v.value<quintptr>()));
    if (a->menu()) collect_items(a->menu()->actions(), out);
  }
}
}  // namespace

std::vector<MenuItem*> testing::menu_items(Form& form) {
  std::vector<MenuItem*> out;
  auto* w = qobject_cast<QMainWindow*>(form.window_widget());
  if (w) collect_items(w->menuBar()->actions(), out);
  return out;
}

}  // namespace platform
