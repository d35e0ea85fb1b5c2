// The font dialog's size box: a page scanned at 300 dpi is learnt at its
// point size x 300 / 96 (12 points: 37.5), which Qt's box, taking whole
// numbers only, turned into 375 or dropped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QValidator>

#include "platform/dialogue_police_internal.h"

namespace {

using platform::detail::taille_saisie;

TEST(TailleSaisie, DecimalPointOrCommaGiveTheSizeTyped) {
  struct Cas {
    const char* texte;
    std::optional<double> attendu;
    const char* pourquoi;
  } cas[] = {
      {"37.5", 37.5, "a decimal point"},
      {"37,5", 37.5, "a decimal comma, as a French user types it"},
      {"20", 20.0, "a whole size"},
      {" 12 ", 12.0, "spaces round it"},
      {"12.", 12.0, "a point with nothing after it"},
      {"", std::nullopt, "nothing typed"},
      {"0", std::nullopt, "no size"},
      {"3.7.5", std::nullopt, "two points"},
      {"1e3", std::nullopt, "no exponents"},
      {"-4", std::nullopt, "no sign"},
      {"999", std::nullopt, "beyond the largest size the box takes"},
  };
  for (const Cas& c : cas) EXPECT_EQ(taille_saisie(c.texte), c.attendu) << c.pourquoi;
}

// The real dialog: its size box takes what a user types with a point or a
// comma, and the dialog's size is what the box holds.
TEST(DialoguePolice, TheSizeBoxTakesADecimalSize) {
  QFontDialog dlg(QFont(QStringLiteral("DejaVu Sans"), 12));
  dlg.setOption(QFontDialog::DontUseNativeDialog);
  platform::detail::accepter_tailles_decimales(dlg);
  QLineEdit* boite = nullptr;
  for (QLineEdit* e : dlg.findChildren<QLineEdit*>()) {
    if (e->property("scrivok_taille").toBool()) boite = e;
  }
  ASSERT_NE(boite, nullptr) << "the size box was not found";
  for (const char* texte : {"37.5", "37,5"}) {
    QString t = QString::fromLatin1(texte);
    int pos = 0;
    EXPECT_NE(boite->validator()->validate(t, pos), QValidator::Invalid) << texte;
    boite->setText(t);
    EXPECT_EQ(platform::detail::taille_du_dialogue(dlg), 37.5) << texte;
  }
}

}  // namespace

namespace {

// Qt's dialog starts DejaVu Sans on its Oblique and DejaVu Serif on its
// Condensed Italic; a user who wants the plain face had to find it.
TEST(DialoguePolice, ANewFamilyStartsOnItsPlainStyle) {
  QFontDialog dlg(QFont(QStringLiteral("MS Sans Serif"), 8));
  dlg.setOption(QFontDialog::DontUseNativeDialog);
  platform::detail::garder_style_ordinaire(dlg, QFont(QStringLiteral("MS Sans Serif"), 8));
  struct Cas {
    const char* famille;
    const char* style;
    const char* pourquoi;
  } cas[] = {
      {"DejaVu Sans", "Book", "not Oblique"},
      {"DejaVu Serif", "Book", "not Condensed Italic"},
      {"Liberation Sans", "Regular", "its plain style's own name"},
  };
  for (const Cas& c : cas) {
    dlg.setCurrentFont(QFont(QString::fromLatin1(c.famille), 20));
    EXPECT_EQ(dlg.currentFont().styleName().toStdString(), c.style) << c.famille << ": " << c.pourquoi;
    EXPECT_EQ(dlg.currentFont().family().toStdString(), c.famille);
  }
}

}  // namespace
