// The font dialog on a real X display, picked with the mouse as a user
// does: the label's first font is MS Sans Serif 12 bold, and a family picked
// after it started bold too, so that a user who chose DejaVu Sans learnt
// DejaVu Sans Bold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QListView>
#include <QMouseEvent>
#include <vector>

#include "platform/dialogue_police_internal.h"
#include "platform/testing.h"

namespace {

// The dialog's family, style and size lists, in that order.
std::vector<QListView*> listes(QFontDialog& dlg) {
  std::vector<QListView*> l;
  for (QListView* v : dlg.findChildren<QListView*>()) l.push_back(v);
  return l;
}

// A user's click on the line `texte` of one of the dialog's lists; false
// when the list has no such line.
bool cliquer(QListView& liste, const QString& texte) {
  const QAbstractItemModel* m = liste.model();
  for (int r = 0; r < m->rowCount(); ++r) {
    const QModelIndex i = m->index(r, 0);
    if (i.data().toString() != texte) continue;
    liste.scrollTo(i);
    const QPointF point = liste.visualRect(i).center();
    const QPointF global = liste.viewport()->mapToGlobal(point);
    QMouseEvent appui(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(liste.viewport(), &appui);
    QApplication::sendEvent(liste.viewport(), &relache);
    platform::testing::process_events(20);
    return true;
  }
  return false;
}

struct Clic {
  bool style;  // in the style list, else in the family list
  const char* ligne;
};

TEST(DialoguePoliceX11, EachFamilyPickedStartsOnItsPlainStyle) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "no X display";
  struct Cas {
    const char* famille;
    bool gras;
    std::vector<Clic> clics;
    const char* famille_attendue;
    const char* style_attendu;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {"MS Sans Serif", true,  {},                                             "Liberation Sans",  "Bold",         "the label's first font, as it is"},
      {"MS Sans Serif", true,  {{false, "DejaVu Sans"}},                       "DejaVu Sans",      "Book",         "not the preset's Bold"},
      {"MS Sans Serif", true,  {{false, "DejaVu Serif"}},                      "DejaVu Serif",     "Book",         "neither Bold nor Condensed Italic"},
      {"MS Sans Serif", true,  {{false, "DejaVu Sans"}, {false, "Liberation Serif"}},
                                                                               "Liberation Serif", "Regular",      "a second family too"},
      {"MS Sans Serif", true,  {{true, "Regular"}, {false, "DejaVu Sans"}},    "DejaVu Sans",      "Book",         "the plain style the user picked"},
      {"MS Sans Serif", false, {{true, "Bold Italic"}, {false, "DejaVu Sans"}}, "DejaVu Sans",     "Bold Oblique", "the style the user picked is kept"},
      {"DejaVu Sans",   false, {},                                             "DejaVu Sans",      "Book",         "a font learnt before reopens on it, not on Oblique"},
      {"DejaVu Sans",   true,  {{false, "Liberation Sans"}},                   "Liberation Sans",  "Regular",      "a bold font learnt before"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    QFont initial(QString::fromLatin1(c.famille));
    initial.setPointSizeF(12);
    initial.setBold(c.gras);
    QFontDialog dlg(initial);
    platform::detail::preparer_dialogue_police(dlg, initial);
    dlg.show();
    platform::testing::process_events(50);
    const std::vector<QListView*> l = listes(dlg);
    ASSERT_EQ(l.size(), 3u) << "the family, style and size lists";
    for (const Clic& clic : c.clics)
      ASSERT_TRUE(cliquer(*l[clic.style ? 1 : 0], QString::fromLatin1(clic.ligne))) << clic.ligne << ": " << c.pourquoi;
    dlg.accept();
    const QFont f = dlg.selectedFont();
    EXPECT_EQ(f.family().toStdString(), c.famille_attendue) << c.pourquoi;
    EXPECT_EQ(f.styleName().toStdString(), c.style_attendu) << c.pourquoi;
    const bool gras = std::string(c.style_attendu).find("Bold") != std::string::npos;
    EXPECT_EQ(f.bold(), gras) << c.pourquoi << ": what the dialog hands back";
    EXPECT_EQ(f.pointSizeF(), 12) << c.pourquoi;
  }
}

}  // namespace
