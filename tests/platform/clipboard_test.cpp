/*
 * One helper takes a clipboard through text and picture round trips, and two tests run it, on an
 * in-memory board and on the system one. The others check the line ends the system board gives
 * back and the swap of the board that the rest of the program reaches through a global function.
 */
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Clipboard;
using platform::Picture;
using platform::rgb;

// Both backends keep the same promises.
void check_round_trips(Clipboard& board, const char* which) {
  board.clear();
  EXPECT_FALSE(board.has_text()) << which;
  EXPECT_FALSE(board.has_picture()) << which;
  EXPECT_EQ(board.text(), "") << which;
  EXPECT_TRUE(board.picture().empty()) << which;

  // The third text holds bytes above 0x7F that do not form UTF-8, so it comes back equal only if
  // those bytes survive any conversion on the way.
  const std::string texts[] = {
      "une ligne",
      "deux\r\nlignes\r\n",
      "accents \xE9\xE8\xE0\xE7 et \x80 \x9C \x85",
  };
  for (const std::string& t : texts) {
    board.set_text(t);
    EXPECT_TRUE(board.has_text()) << which;
    EXPECT_EQ(board.text(), t) << which;
  }

  Picture p(3, 2, rgb(255, 255, 255));
  p.set_pixel(0, 0, rgb(10, 20, 30));
  // The two marked pixels sit in opposite corners, so a copy flipped either way would fail below.
  p.set_pixel(2, 1, 0);
  board.set_picture(p);
  EXPECT_TRUE(board.has_picture()) << which;
  EXPECT_FALSE(board.has_text()) << which << ": a picture replaces the text";
  const Picture back = board.picture();
  // A wrong size returns from here, before pixels outside the picture are read.
  ASSERT_EQ(back.width(), 3) << which;
  ASSERT_EQ(back.height(), 2) << which;
  EXPECT_EQ(back.pixel(0, 0), rgb(10, 20, 30)) << which;
  EXPECT_EQ(back.pixel(2, 1), 0) << which;
  EXPECT_EQ(back.pixel(1, 0), rgb(255, 255, 255)) << which;

  board.set_text("x");
  EXPECT_FALSE(board.has_picture()) << which << ": a text replaces the picture";
  board.set_picture(Picture());
  EXPECT_FALSE(board.has_picture()) << which;
  EXPECT_FALSE(board.has_text()) << which << ": the empty picture empties the clipboard";
}

TEST(Clipboard, MemoryDoubleRoundTripsTextAndPictures) {
  platform::MemoryClipboard board;
  check_round_trips(board, "memory");
}

TEST(Clipboard, SystemClipboardRoundTripsTextAndPictures) {
  const std::unique_ptr<Clipboard> board = platform::make_system_clipboard();
  check_round_trips(*board, "system");
}

TEST(Clipboard, SystemTextComesWithCrLfLineEnds) {
  const std::unique_ptr<Clipboard> board = platform::make_system_clipboard();
  for (const char* pose : {"un\ndeux\n", "un\rdeux\r", "un\r\ndeux\r\n"}) {
    board->set_text(pose);
    EXPECT_EQ(board->text(), "un\r\ndeux\r\n") << "as another program leaves LF, CR or CR LF";
  }
  // The empty line in the middle must survive: two LF become two pairs.
  board->set_text("a\n\nb");
  EXPECT_EQ(board->text(), "a\r\n\r\nb");
  for (const char* pose : {"a\n\rb", "a\r\rb"}) {
    board->set_text(pose);
    EXPECT_EQ(board->text(), "a\r\n\r\nb") << "LF then CR, or two CRs, are two line ends";
  }
}

TEST(Clipboard, ATestClipboardReplacesTheProgramsOne) {
  platform::MemoryClipboard board;
  platform::use_clipboard(&board);
  platform::clipboard().set_text("a\r\nb");
  EXPECT_EQ(board.text(), "a\r\nb");
  // Null takes the local board out of use before it goes out of scope.
  platform::use_clipboard(nullptr);
  EXPECT_NE(&platform::clipboard(), &board);
}

}  // namespace
