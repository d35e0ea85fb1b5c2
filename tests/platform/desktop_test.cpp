/*
 * Sets the application palette's WindowText colour to three values in turn and checks that
 * window_text_colour() gives back the same channels. The palette belongs to the whole process, so
 * the one found at the start is put back at the end.
 */
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace {

using namespace platform;

TEST(Desktop, WindowTextColourFollowsTheTheme) {
  const QPalette before = QApplication::palette();
  struct Case {
    QColor text;
    Colour expected;
    const char* pourquoi;
  } cases[] = {
      {QColor(0, 0, 0), rgb(0, 0, 0), "a light theme writes black"},
      {QColor(230, 230, 230), rgb(230, 230, 230), "a dark theme writes a light grey"},
      {QColor(1, 2, 3), rgb(1, 2, 3), "each channel in its place"},
  };
  for (const Case& c : cases) {
    QPalette p = before;
    p.setColor(QPalette::WindowText, c.text);
    QApplication::setPalette(p);
    EXPECT_EQ(window_text_colour(), c.expected) << c.pourquoi;
  }
  QApplication::setPalette(before);
}

}  // namespace
