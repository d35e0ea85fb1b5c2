#pragma once
// Writing text boxes often while showing them only as often as the screen can.
#include <vector>

namespace platform {

class TextBox;

// While one lives, a single-line text box written by code takes the text at
// once (Text(), the selection and Change behave as ever) but lays it out on
// the screen only at the next event pass, a repaint, a look at the widget's
// caret, or when the last deferral ends: a loop that writes a box for each of
// thousands of items between two passes pays for what the eye can see.
class DeferredTextDisplay {
 public:
  DeferredTextDisplay();
  ~DeferredTextDisplay();
  DeferredTextDisplay(const DeferredTextDisplay&) = delete;
  DeferredTextDisplay& operator=(const DeferredTextDisplay&) = delete;
};

// Shows every text that a deferral left behind.
void show_deferred_text();

// For the layer: whether a box written now waits to be shown, and the boxes waiting.
bool text_display_deferred();
void defer_text_display(TextBox& box);
void forget_deferred_text(TextBox& box);

}  // namespace platform
