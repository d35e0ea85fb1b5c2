/*
 * Counts the live deferrals and queues the boxes written meanwhile; the queue is shown when the
 * count falls back to zero or a zero-delay timer fires, whichever comes first.
 */
#include "platform/deferred_text.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "platform/controls.h"

namespace platform {

namespace {
int g_deferrals = 0;
std::vector<TextBox*> g_waiting;
}  // namespace

DeferredTextDisplay::DeferredTextDisplay() { ++g_deferrals; }

DeferredTextDisplay::~DeferredTextDisplay() {
  if (--g_deferrals == 0) show_deferred_text();
}

bool text_display_deferred() { return g_deferrals > 0; }

void defer_text_display(TextBox& box) {
  // A box deferred again keeps its one place.
  if (std::find(g_waiting.begin(), g_waiting.end(), &box) != g_waiting.end()) return;
  // Any event loop, not only the passes that show the texts first, shows them.
  if (g_waiting.empty() && QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { show_deferred_text(); });
  g_waiting.push_back(&box);
}

void forget_deferred_text(TextBox& box) { std::erase(g_waiting, &box); }

void show_deferred_text() {
  // Emptied before the loop, so that a box deferred meanwhile joins a fresh queue, not the vector
  // being walked.
  std::vector<TextBox*> waiting;
  waiting.swap(g_waiting);
  for (TextBox* box : waiting) box->show_pending_text();
}

}  // namespace platform
