// The editor's notice "A propos de convertisseur RTF".
#include "rtf/p_info.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "editeur_essai.h"

namespace {

namespace script = platform::testing;
using essai_rtf::EditeurRtf;

// Three ways of closing are tried in turn on one form object: the OK button, the loss of focus and
// the close box. The pointer is fetched once and still read after each closing, so the test relies
// on unloading the form without destroying it, and on the menu loading that same object again.
TEST_F(EditeurRtf, PourInfoOpensTheNoticeThatClosesOnOkAndOnLosingTheFocus) {
  rtf& w = ouvrir("texte");
  ASSERT_TRUE(w.Pourinf.Enabled());
  script::pick(w.Pourinf);
  p_info* f = forms::p_info_existant();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->loaded());
  EXPECT_EQ(f->Caption(), "A propos de convertisseur RTF");
  // The captions are compared byte for byte in code page 1252, where an accented letter is one
  // byte; the UTF-8 literals must be converted first or they would differ.
  EXPECT_EQ(f->Etiquette1.Caption(),
            cp1252::from_utf8("Le convertisseur RTF de Scrivok n'est pas un traitement de texte. Il n'est là, en "
                              "principe que pour vous permettre d'obtenir une mise en forme depuis l'extraction."));
  // The space after the final dots belongs to the expected caption.
  EXPECT_EQ(f->Etiquette2.Caption(),
            cp1252::from_utf8("Bien qu'il propose de nombreuses fonctions et possibilités, il sera préférable "
                              "d'utiliser un traitement de texte notemment pour les mises en pages... "));
  EXPECT_EQ(f->Etiquette3.Caption(),
            cp1252::from_utf8("Ce convertisseur vous propose, avant tout, un dégrossissement puis une première "
                              "sortie sur papier ou sur fichier de votre texte en donnant un ordre d'idées sur la "
                              "taille et la positon des caractères dans une page."));
  EXPECT_FALSE(f->Image1.picture().empty());
  script::click(f->Commande1);
  EXPECT_FALSE(f->loaded());

  script::pick(w.Pourinf);
  // The notice is made active first, so that activating the editor next takes the focus away from
  // it.
  script::activate(*f);
  ASSERT_TRUE(f->loaded());
  script::activate(w);
  EXPECT_FALSE(f->loaded()) << "it closes when it loses the focus";

  script::pick(w.Pourinf);
  script::activate(*f);
  script::close_box(*f);
  EXPECT_FALSE(f->loaded()) << "the window manager's close does what OK does";
  EXPECT_TRUE(w.Enabled());
}

}  // namespace
