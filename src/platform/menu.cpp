#include "platform/menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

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
  QPointer<QMenu> menu;  // made when the first sub-item comes
  // The item's keys. They are the window's, not the action's: a disabled
  // action takes no key, and the item's enabled state is only known once
  // its menus' opening handlers have run for the key.
  QPointer<QShortcut> shortcut;
  MenuItem* self = nullptr;
  MenuItem* parent = nullptr;

  // Runs the opening handlers of the menus holding the item, outermost
  // first, as opening them down to the item would; then tells whether the
  // item may run.
  bool ready_for_key() {
    std::vector<MenuItem*> chain;
    for (MenuItem* p = parent; p; p = p->impl_->parent) chain.insert(chain.begin(), p);
    for (MenuItem* p : chain)
      if (p->Click) run_handler("Menu.Click", p->Click);
    return may_run();
  }

  bool may_run() const {
    for (MenuItem* p = parent; p; p = p->impl_->parent)
      if (!p->enabled_) return false;
    return self->enabled_ && self->visible_ && !self->separator();
  }

  void key_pressed();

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

namespace {
// The item whose menus a focused control's key has just opened (see
// menu_key_wins): its shortcut, which follows at once, does not open them again.
MenuItem* g_key_ready = nullptr;
}  // namespace

void MenuItem::Impl::key_pressed() {
  const bool ready = g_key_ready == self ? may_run() : ready_for_key();
  g_key_ready = nullptr;
  if (ready && self->Click) run_handler("Menu.Click", self->Click);
}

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
  impl_->parent = &parent;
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
  if (g_key_ready == this) g_key_ready = nullptr;
  if (!QCoreApplication::instance()) return;
  delete impl_->shortcut.data();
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
  if (separator()) return;
  QString text = to_qstring(caption_);
  // A menu shows what follows a tab as the item's keys.
  if (impl_->shortcut && qobject_cast<QMenu*>(impl_->holder.data()))
    text += QLatin1Char('\t') + impl_->shortcut->key().toString(QKeySequence::NativeText);
  a->setText(text);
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
  delete impl_->shortcut.data();
  const QKeySequence seq = QKeySequence::fromString(to_qstring(keys));
  if (!seq.isEmpty() && impl_->window) {
    auto* s = new QShortcut(seq, impl_->window);
    s->setProperty(kItemProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    QObject::connect(s, &QShortcut::activated, s, [this] { impl_->key_pressed(); });
    impl_->shortcut = s;
  }
  apply_caption();
}

void menu_key_done() { g_key_ready = nullptr; }

bool menu_key_wins(QWidget* window, const QKeyEvent& key) {
  // A hidden, disabled or inactive window's keys do nothing.
  if (!window || !window->isVisible() || !window->isEnabled() || !window->isActiveWindow()) return false;
  const QKeySequence seq(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
  // The same key passed on to the focused control's containers: decided.
  if (g_key_ready && g_key_ready->impl().shortcut && g_key_ready->impl().shortcut->key() == seq) return true;
  g_key_ready = nullptr;
  for (QShortcut* s : window->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
    if (s->key() != seq) continue;
    const QVariant v = s->property(kItemProperty);
    if (!v.isValid()) continue;
    MenuItem* item = reinterpret_cast<MenuItem*>(v.value<quintptr>());
    if (!item->impl().ready_for_key()) return false;
    g_key_ready = item;
    return true;
  }
  return false;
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
