#pragma once
// Message boxes, the input box, the common dialogs and the hourglass pointer.
//
// Every dialog goes through one door that a test can script
// (platform/testing.h): under a test no real dialog ever opens; an answer
// that was not scripted fails the test and gives the cancelling answer
// described with each call.
#include <optional>
#include <string>

#include "platform/msgbox_codes.h"
#include "platform/picture.h"

namespace platform {

// The title of a message box given none: the program's name.
void set_application_title(const std::string& title);
const std::string& application_title();

// A modal message box with French buttons. Escape (or the close box) gives
// the answer of the box's Cancel button, or No when it has none, or OK.
int msgbox(const std::string& text, int buttons_and_icon = vbOKOnly, const std::string& title = "");
// What Escape answers for that choice of buttons.
int cancel_answer(int buttons_and_icon);

// The input box: the text typed, or nullopt when cancelled (the original
// returned "" then; callers decide).
std::optional<std::string> inputbox(const std::string& prompt, const std::string& title = "",
                                    const std::string& default_text = "");

// The common dialogs, one object with the original control's properties.
// Each Show...() returns true when the user confirmed; on cancel it returns
// false, Cancelled() is true and the properties keep their values.
class CommonDialog {
 public:
  // "Texte (*.txt)|*.txt|Tous (*.*)|*.*": description and patterns in turn,
  // patterns separated by ";".
  std::string Filter;
  int FilterIndex = 1;  // 1-based; the filter chosen comes back here
  // The names are the system's bytes, not engine text (common/systeme_fichiers.h):
  // shown through systeme::nom_affiche, opened as they are.
  std::string FileName;   // full path in and out; also the initial name
  std::string FileTitle;  // the name without its folder, out
  std::string InitDir;    // the folder to open in when FileName has none
  std::string DialogTitle;
  std::string DefaultExt;  // added to a saved name without extension ("txt")
  Colour Color = 0;
  std::string FontName;
  double FontSize = 10;
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  bool FontStrikethru = false;
  int Copies = 1;  // printer set-up

  // The font properties set from `f`: name, size and styles.
  void set_font(const FontSpec& f) {
    FontName = f.name;
    FontSize = f.size;
    FontBold = f.bold;
    FontItalic = f.italic;
    FontUnderline = f.underline;
    FontStrikethru = f.strikeout;
  }
  // The font properties have the name and styles of `f`; the size is not compared.
  bool same_face(const FontSpec& f) const {
    return FontName == f.name && FontBold == f.bold && FontItalic == f.italic && FontUnderline == f.underline &&
           FontStrikethru == f.strikeout;
  }

  bool ShowOpen();
  bool ShowSave();
  bool ShowColor();
  bool ShowFont();
  bool ShowPrinter();
  bool Cancelled() const { return cancelled_; }

 private:
  bool cancelled_ = false;
};

// The hourglass pointer over every window of the program, on or off (a state,
// not a count: one off undoes any number of ons).
void set_hourglass(bool on);
bool hourglass();

// Shows the hourglass for its life and then puts back the pointer it found.
class Hourglass {
 public:
  Hourglass() : before_(hourglass()) { set_hourglass(true); }
  ~Hourglass() { set_hourglass(before_); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  bool before_;
};

}  // namespace platform
