/*
 * Edits one of three word lists at a time: choosing an option loads a file into chaine_, and the
 * list box shows one page of that chain. An addition or a deletion goes to the chain first and is
 * then mirrored in the box, so the two must stay in step index for index. The shared field
 * liste_trad_modifiee holds the code of the list with unsaved changes, or 0, and decides whether
 * switching, reloading or quitting must ask first. Both ways of saving turn the chain into lines
 * and pass through ecrire, which refuses a list whose file could not be loaded faithfully. The
 * translator window is kept disabled while the editor is open and is given back on quitting.
 */
#include "translator/eng_edi.h"

#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/dialogs.h"
#include "translator/ajout_mots_trad.h"
#include "translator/contexte_trad.h"
#include "translator/eng_cher.h"
#include "translator/english.h"
#include "translator/mots_trad.h"

namespace {

// Window and list heights, twips.
constexpr int kLargeur = 6960;
constexpr int kHauteurDessin = 7935;
constexpr int kHauteurListes = 3810;   // the bulk table hidden
constexpr int kHauteurTableau = 8340;  // shown
constexpr int kListeSeule = 3150;      // a chain of one page
constexpr int kListeEtPages = 2760;    // room left for the page number and the arrows
// Under "Supprimer les Majuscules" and "Envoyer dans le dictionnaire:".
const std::string kTrait(38, '_');

// Reads the leading digits and stops at the first other character: "12a" gives 12, an empty text
// gives 0. The cut above 1000000 keeps n far from overflow, since one more digit is never
// multiplied onto a larger value.
int entier(const std::string& s) {
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 1000000) break;
  }
  return n;
}

// The length is tested first, so a text shorter than the prefix is refused before anything is cut.
// Both sides are raised to capitals, which makes "Et " and "ET " match "et ".
bool commence_sans_casse(const std::string& s, const char* debut) {
  const std::string d(debut);
  return s.size() >= d.size() && cp1252::upper(s.substr(0, d.size())) == cp1252::upper(d);
}

// A code that is neither of the two tested falls through to the expressions file.
std::string nom_fichier(int code) {
  const Noms_fichiers_trad& n = etat_traducteur().noms;
  return code == kListeIdentiques ? n.fic_trad_identiques
         : code == kListeMots     ? n.fic_trad_mots
                                  : n.fic_trad_expressions;
}

// englishN.tmp, N the file's own digit.
std::string nom_temporaire(int code) {
  // The digit belongs to the file and not to the option's rank: the first option's list goes with
  // 2 and the second option's with 1. The cases must stay parallel to those of nom_fichier.
  return code == kListeIdentiques ? "english2.tmp" : code == kListeMots ? "english1.tmp" : "english3.tmp";
}

}  // namespace

// Static, so it outlives a closed window: an editor opened again and left without a save still
// leads Commande1_Click to offer the reload.
int eng_edi::listes_enregistrees = 0;

// Places the controls and ties their events to the methods. What stands at 3500 and lower is the
// bulk table; it is not hidden control by control, the window's height alone brings it in or
// leaves it out.
eng_edi::eng_edi() {
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteurListes);
  Liste.Move(120, 120, 3600, kListeSeule);
  // These two labels and Spin1 use the strip that a shortened list frees: 120 + 2760 ends at 2880,
  // above them, while 120 + 3150 ends at 3270 and runs over them.
  Etiquette2.Move(120, 2950, 1200, 255);
  Etiquette1.Move(1380, 2950, 600, 255);
  Spin1.Move(2000, 2900, 255, 360);
  Option1.Move(3840, 120, 3000, 255);
  Option2.Move(3840, 400, 3000, 255);
  Option3.Move(3840, 680, 3000, 255);
  Texte1.Move(3840, 1000, 2970, 300);
  Texte2.Move(3840, 1360, 2970, 300);
  Commande3.Move(3840, 1740, 1440, 330);
  Commande4.Move(5370, 1740, 1440, 330);
  Commande5.Move(3840, 2130, 1440, 330);
  Commande2.Move(5370, 2130, 1440, 330);
  Commande8.Move(3840, 2520, 1440, 330);
  Commande10.Move(5370, 2520, 1440, 330);
  Commande1.Move(3840, 2910, 2970, 330);
  Ligne1.set_points(0, 3420, kLargeur, 3420);
  Etiquette3.Move(120, 3500, 6700, 720);
  Etiquette3.set_WordWrap(true);
  Etiquette4.Move(120, 4260, 3300, 255);
  Etiquette5.Move(3540, 4260, 3300, 255);
  Texte3.Move(120, 4520, 3300, 2700);
  Texte4.Move(3540, 4520, 3300, 2700);
  Texte3.set_ScrollBars(3);
  Texte4.set_ScrollBars(3);
  Coche1.Move(120, 7320, 1200, 300);
  Commande7.Move(1440, 7300, 1000, 330);
  Commande6.Move(2560, 7300, 4280, 330);

  Etiquette2.set_Caption("Liste en cours:");
  Commande3.set_Caption("&Ajouter");
  Commande4.set_Caption("&Supprimer");
  Commande5.set_Caption("&Recharger");
  Commande2.set_Caption("&Enregistrer");
  Commande8.set_Caption("&Chercher");
  Commande10.set_Caption("Tableau");
  Commande1.set_Caption("&Quitter");
  Etiquette3.set_Caption(cp1252::from_utf8(
      "Pour vos grosses traductions, utlisez ces deux zones de texte. Chaque ligne de gauche est envoyée avec "
      "la ligne de droite qui lui répond. Afin de limiter les enregistrements inutiles, certaines lignes, "
      "mots... sont volontairement ignorés ou remplacés."));
  Etiquette4.set_Caption(cp1252::from_utf8("Français"));
  Coche1.set_Caption("Message");
  Commande7.set_Caption("Clear");
  Commande6.set_Caption("Envoyer tableau de traduction vers liste en cours");

  Option1.Click = [this] { afficher_liste_trad(kListeIdentiques); };
  Option2.Click = [this] { afficher_liste_trad(kListeMots); };
  Option3.Click = [this] { afficher_liste_trad(kListeExpressions); };
  Liste.Click = [this] { Liste_Click(); };
  Liste.DblClick = [this] { Liste_DblClick(); };
  // Down goes back one page and up goes forward, so the page number follows the arrow.
  Spin1.SpinDown = [this] { page_precedente(); };
  Spin1.SpinUp = [this] { page_suivante(); };
  Texte1.Change = [this] { verifier_ajout(); };
  Texte2.Change = [this] { verifier_ajout(); };
  Commande3.Click = [this] { ajouter_entree_trad(); };
  Commande4.Click = [this] { supprimer(); };
  Commande5.Click = [this] { Commande5_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
  Commande8.Click = [this] { Commande8_Click(); };
  Commande10.Click = [this] { Commande10_Click(); };
  Commande7.Click = [this] {
    Texte3.set_Text("");
    Texte4.set_Text("");
  };
  Commande6.Click = [this] { envoyer_tableau(); };
  Commande1.Click = [this] { Commande1_Click(); };
  set_way_out(Commande1);
}

// The label's caption is the only record of the page shown, so it is clamped on each reading: "5"
// with 3 pages gives 3, and an empty caption or a chain without pages gives 1.
int eng_edi::page_montree() const { return std::max(1, std::min(entier(Etiquette1.Caption()), chaine_.pages())); }

// The first option needs no test: it is the answer when neither of the others is set.
int eng_edi::code_option() const {
  if (Option2.Value() != 0) return kListeMots;
  if (Option3.Value() != 0) return kListeExpressions;
  return kListeIdentiques;
}

// The shown page's selection lives in the list box, and selections_ may hold an older value for
// it. Other pages are read from selections_, and a number outside it gives -1.
int eng_edi::selection(int n) const {
  if (n == page_montree()) return Liste.ListIndex();
  return n >= 1 && n <= static_cast<int>(selections_.size()) ? selections_[static_cast<size_t>(n - 1)] : -1;
}

void eng_edi::Form_Load() {
  // Centred at the design height of 7935 and then shortened to 3810 from the bottom, so the window
  // sits above the middle and leaves room for the table to unfold.
  Move(0, 0, kLargeur, kHauteurDessin);
  centre_on_screen();
  set_Height(kHauteurListes);
  remplissage_ = true;
  Texte1.set_Text("");
  Texte2.set_Text("");
  remplissage_ = false;
  const std::string langue = etat_traducteur().langue_etrangere;
  set_Caption(cp1252::from_utf8("Editeur de dictionnaire Français/") + langue);
  Option1.set_Caption(cp1252::from_utf8("Mots identiques français/") + langue);
  Option2.set_Caption(cp1252::from_utf8("Mots simples français/") + langue);
  Option3.set_Caption(cp1252::from_utf8("Mots multiples français ou ") + langue);
  Etiquette5.set_Caption(langue);
  fichiers_ouverts().close_all();
  // Must be 0 before the first option is chosen: a value left from earlier use, for example 1,
  // would make afficher_liste_trad return at once and leave the list unloaded.
  etat_traducteur().liste_trad_modifiee = 0;
  // Nothing else here loads a list. That is left to the option's Click handler, so this stays
  // after the captions and the shared state are set.
  Option1.set_Value(true);
}

// Repeated at each activation; Commande1_Click undoes it. The editor may also run without a
// translator window, hence the null test.
void eng_edi::Form_Activate() {
  if (traducteur_) traducteur_->set_Enabled(false);
}

// ---------------------------------------------------------------- the pages

void eng_edi::montrer_page(int n, int hauteur) {
  // The page being left is read before the caption changes further down, and its selection is
  // stored before Clear empties the list. Showing the same page again therefore stores and
  // restores its own selection.
  const int avant = page_montree();
  if (avant >= 1 && avant <= static_cast<int>(selections_.size()))
    selections_[static_cast<size_t>(avant - 1)] = Liste.ListIndex();
  // While this is set, Liste_Click ignores the restored selection. Without it, turning a page
  // would overwrite what the user has typed in the two text boxes.
  remplissage_ = true;
  Liste.Clear();
  const platform::ListData& page = chaine_.page(n);
  for (int i = 0; i < page.count(); ++i) Liste.AddItem(page.text(i));
  // The height is remembered per page, because a save shows the page again at the height it had.
  if (n >= 1 && n <= static_cast<int>(hauteurs_.size())) hauteurs_[static_cast<size_t>(n - 1)] = hauteur;
  Liste.set_Height(hauteur);
  // A list covers the labels under it: "Liste en cours:" is seen only below
  // a list shortened to leave room for the page number.
  Etiquette2.set_Visible(Liste.Top() + hauteur <= Etiquette2.Top());
  Etiquette1.set_Caption(std::to_string(n));
  // An unknown page counts as one without a selection.
  const int sel = n >= 1 && n <= static_cast<int>(selections_.size()) ? selections_[static_cast<size_t>(n - 1)] : -1;
  if (sel >= 0) Liste.set_ListIndex(sel);
  remplissage_ = false;
}

void eng_edi::suivre(const std::vector<Mouvement_page>& mouvements) {
  while (static_cast<int>(hauteurs_.size()) < chaine_.pages()) hauteurs_.push_back(kListeSeule);
  while (static_cast<int>(selections_.size()) < chaine_.pages()) selections_.push_back(-1);
  // Both vectors were grown first, as an addition may have created a page; the indexing by m.page
  // - 1 further down is not checked and relies on it.
  const int montree = page_montree();
  remplissage_ = true;
  // Replays the changes an addition made in the chain, in the order given, so that the box need
  // not be refilled and keeps its scroll and selection. One addition can touch several pages when
  // a full page passes an item on.
  for (const Mouvement_page& m : mouvements) {
    if (m.page == montree) {
      if (m.insertion) Liste.AddItem(m.item, m.index);
      else Liste.RemoveItem(m.index);
      continue;
    }
    // A page out of sight has only its remembered selection to correct, held by reference so that
    // the change reaches the vector.
    int& sel = selections_[static_cast<size_t>(m.page - 1)];
    if (sel < 0) continue;
    // With item 4 selected, an insertion at 4 or before moves it to 5, a removal at 2 moves it to
    // 3, and a removal at 4 leaves nothing selected. Changes after it do not matter.
    if (m.insertion && m.index <= sel) ++sel;
    else if (!m.insertion && m.index == sel) sel = -1;
    else if (!m.insertion && m.index < sel) --sel;
  }
  remplissage_ = false;
}

void eng_edi::page_precedente() {
  const int n = page_montree();
  // Getting here means there is more than one page, so the short height is always right. The first
  // page has none before it and the call does nothing.
  if (n > 1) montrer_page(n - 1, kListeEtPages);
}

void eng_edi::page_suivante() {
  const int n = page_montree();
  if (n < chaine_.pages()) montrer_page(n + 1, kListeEtPages);
}

// A page outside the chain is ignored, but i is not checked here: the caller must give an index
// that exists in that page.
void eng_edi::montrer_trouve(int n, int i) {
  if (n < 1 || n > chaine_.pages()) return;
  montrer_page(n, hauteurs_.empty() ? kListeSeule : hauteurs_[0]);
  // Set after montrer_page has lowered remplissage_, so that Liste_Click takes it for a user's
  // choice and copies the entry into the text boxes.
  Liste.set_ListIndex(i);
}

// ---------------------------------------------------------------- loading

void eng_edi::afficher_liste_trad(int code) {
  Etat_traducteur& etat = etat_traducteur();
  // Also what makes a cancelled switch harmless: reselectionner puts the old option back, its
  // click arrives here with the code of the modified list, and the chain with its changes is left
  // alone.
  if (etat.liste_trad_modifiee == code) return;
  // Asked before anything is cleared, since a Yes saves from the chain still in memory. A Yes
  // whose save fails comes back as Cancel and keeps that chain.
  if (etat.liste_trad_modifiee != 0 && proposer_enregistrement() == platform::vbCancel) {
    reselectionner(etat.liste_trad_modifiee);
    return;
  }
  std::string message;
  {
    // The block ends before the message box further down, so the hourglass is gone by the time the
    // user has to answer.
    platform::Hourglass sablier;
    remplissage_ = true;
    Texte1.set_Text("");
    Texte2.set_Text("");
    Liste.Clear();
    remplissage_ = false;
    chaine_.vider();
    Etiquette1.set_Visible(false);
    Etiquette2.set_Visible(false);
    Spin1.set_Visible(false);
    // The page number must return to 1 before montrer_page runs, as page_montree would otherwise
    // start from the page of the list just dropped.
    Etiquette1.set_Caption("1");
    Texte1.set_Visible(true);
    // The visibility of Texte2 doubles as the sign that entries are pairs: verifier_ajout and
    // ajouter_entree_trad read it.
    Texte2.set_Visible(code != kListeIdentiques);
    fichiers_ouverts().close_all();
    const std::string chemin = chemin_programme(nom_fichier(code));
    std::error_code e;
    std::optional<std::vector<std::string>> lignes = lire_lignes_trad(chemin);
    // Cleared for each load, otherwise the refusal of an earlier list would still stand after its
    // file was put right. A file that is simply absent sets neither: it gives an empty list that
    // may be saved.
    illisible_ = 0;
    refus_.clear();
    if (const auto trop_grand = fichiers_trop_grands(dossier_programme(), {nom_fichier(code)}); !trop_grand.empty()) {
      illisible_ = code;
      // The same text serves twice: now as the loading message, and later as the answer to a save
      // attempt through echec_enregistrement.
      refus_ = message = trop_grand.front();
    } else if (!lignes && (systeme::existe(chemin, e) || e)) {
      // There, or a name that cannot be looked at (a loop of links), but not
      // readable: an empty list that no save may put over it.
      illisible_ = code;
      message = cp1252::from_utf8("Le fichier " + cp1252::to_utf8(nom_fichier(code)) +
                                  " n'a pas pu être lu : la liste est vide, et l'éditeur ne l'enregistrera pas à sa "
                                  "place.");
    } else if (lignes) {
      // Lines the chain cannot hold (a French line without its English one,
      // line ends not understood): a save would lose them.
      const uintmax_t taille = systeme::taille(chemin, e);
      // When the size cannot be obtained, 0 is passed instead of whatever taille returned.
      if (auto refus = refus_reecriture(nom_fichier(code), *lignes, code != kListeIdentiques, e ? 0 : taille)) {
        illisible_ = code;
        refus_ = message = *refus;
      }
    }
    // A file that gave no lines still recharges the chain, with an empty vector, so nothing of the
    // former list remains.
    chaine_.charger(entrees_du_fichier(lignes.value_or(std::vector<std::string>{}), code));
    const int pages = chaine_.pages();
    // Sized to the chain before montrer_page, which skips storing a height or a selection for a
    // page these vectors do not cover.
    hauteurs_.assign(static_cast<size_t>(pages), kListeSeule);
    selections_.assign(static_cast<size_t>(pages), -1);
    montrer_page(1, pages > 1 ? kListeEtPages : kListeSeule);
    // The page number and its caption stand where a single page's list
    // reaches down to.
    Etiquette1.set_Visible(pages > 1);
    Etiquette2.set_Visible(pages > 1);
    Spin1.set_Visible(pages > 1);
    // Set once the new list is in place: from here the chain and the file count as equal, so there
    // is nothing to reload, and nothing is selected to delete.
    etat.liste_trad_modifiee = 0;
    Commande5.set_Enabled(false);
    Commande4.set_Enabled(false);
  }
  if (!message.empty()) platform::msgbox(message, platform::vbOKOnly | platform::vbExclamation, "Chargement");
}

void eng_edi::reselectionner(int code) {
  platform::OptionButton* options[] = {&Option1, &Option2, &Option3};
  // The options stand in the order of their codes, so code 2 is options[1]. Other codes, 0 among
  // them, change nothing.
  if (code >= 1 && code <= 3) options[code - 1]->set_Value(true);
}

// ---------------------------------------------------------------- saving

int eng_edi::proposer_enregistrement() {
  const int r =
      platform::msgbox(cp1252::from_utf8("La liste affichée a été modifiée. Faut-il enregistrer les changements?"),
                       platform::vbYesNoCancel, "Enregistrer");
  // The callers only test for Cancel before they drop the chain, so a failed save must look like
  // one or the changes would be lost.
  if (r == platform::vbYes) return enregistrer_liste_trad() ? platform::vbYes : platform::vbCancel;
  if (r == platform::vbNo) {
    // Only the mark goes; the chain still holds the rejected changes. Each caller then reloads a
    // list or closes the window.
    etat_traducteur().liste_trad_modifiee = 0;
    Commande5.set_Enabled(false);
    return platform::vbNo;
  }
  return platform::vbCancel;
}

bool eng_edi::ecrire(int code, const std::vector<std::string>& lignes) {
  // Refused before any file is touched, so the file that could not be loaded whole stays as it is.
  if (code == illisible_) return false;
  fichiers_ouverts().close_all();
  const std::string contenu = join_lines(lignes);
  const std::string chemin = chemin_programme(nom_fichier(code));
  // The new content is handed over with a second name beside the real one, and the result tells
  // whether the replacement succeeded.
  const std::string temporaire = chemin_programme(nom_temporaire(code));
  const bool ok = ecrire_fichier_trad(ecrivain_outils_trad(), chemin, temporaire, contenu);
  oublier_mots_trad();
  return ok;
}

void eng_edi::echec_enregistrement(int code) {
  // A known reason is given in preference to the general failure text. A file that could not be
  // read leaves refus_ empty and gets the general one.
  const std::string message = code == illisible_ && !refus_.empty() ? refus_ : message_echec_trad(nom_fichier(code));
  platform::msgbox(message, platform::vbOKOnly | platform::vbExclamation, "Enregistrer");
}

bool eng_edi::enregistrer_liste_trad() {
  Etat_traducteur& etat = etat_traducteur();
  // Taken from the modified mark and not from the options: when the user switches lists, the
  // option already names the new list while the chain still holds the old one.
  const int code = etat.liste_trad_modifiee;
  bool ok = false;
  {
    platform::Hourglass sablier;
    ok = ecrire(code, lignes_enregistrement(chaine_, code, false));
    if (ok) {
      // The neighbours left out of the file go from the chain too.
      const int n = page_montree();
      // Read before the chain is tidied and the page refilled, as both would lose it.
      const int sel = Liste.ListIndex();
      chaine_.ranger();
      // ranger may change the number of pages and the indexes in them, so the remembered
      // selections no longer mean anything.
      selections_.assign(static_cast<size_t>(chaine_.pages()), -1);
      montrer_page(n, hauteurs_.empty() ? kListeSeule : hauteurs_[static_cast<size_t>(n - 1)]);
      // The page may have become shorter than the old index. The flag around the restoration keeps
      // the text boxes as the user left them.
      if (sel >= 0 && sel < Liste.ListCount()) {
        remplissage_ = true;
        Liste.set_ListIndex(sel);
        remplissage_ = false;
      }
      // Reached only after a successful write; a failure leaves the mark, and the question comes
      // back next time.
      etat.liste_trad_modifiee = 0;
      Commande5.set_Enabled(false);
    }
  }
  if (!ok) echec_enregistrement(code);
  return ok;
}

void eng_edi::Commande2_Click() {
  if (platform::msgbox("Etes-vous sur de vouloir enregistrer l'ensemble des mots contenus dans cette (ces) liste(s)?",
                       platform::vbYesNo, "Enregistrer") != platform::vbYes)
    return;
  const int code = code_option();
  bool ok = false;
  {
    platform::Hourglass sablier;
    // Unlike enregistrer_liste_trad, this passes true and does not tidy the chain afterwards, so
    // the page and its selection stay untouched.
    ok = ecrire(code, lignes_enregistrement(chaine_, code, true));
  }
  if (!ok) {
    echec_enregistrement(code);
    return;
  }
  // A failed save has returned above, so the changes stay marked as unsaved and no reload is
  // offered on its account.
  etat_traducteur().liste_trad_modifiee = 0;
  Commande5.set_Enabled(false);
  listes_enregistrees = 1;
}

void eng_edi::Commande5_Click() {
  Etat_traducteur& etat = etat_traducteur();
  // Copied because a successful Yes, or a No, sets the field to 0 before the tests below need the
  // code.
  const int c = etat.liste_trad_modifiee;
  if (c == 0) return;
  const int r = proposer_enregistrement();
  if (r == platform::vbCancel) {
    reselectionner(c);
    return;
  }
  if (r == platform::vbYes && c == code_option()) return;  // the shown list is the one just written
  // After a No the mark is 0, so the load neither returns early nor asks a second time, and the
  // file's content replaces the rejected changes.
  afficher_liste_trad(code_option());
}

// ---------------------------------------------------------------- adding and deleting

void eng_edi::verifier_ajout() {
  // The leading :: picks the free function, which this member's own name hides.
  Commande3.set_Enabled(::verifier_ajout(Texte1.Text(), Texte2.Text(), Texte2.Visible(), code_option()));
}

void eng_edi::ajouter_entree_trad() {
  platform::Hourglass sablier;
  // Trimmed in the boxes themselves, as the entry is built from them. The check that follows then
  // judges the trimmed texts.
  Texte1.set_Text(sans_espaces(Texte1.Text()));
  Texte2.set_Text(sans_espaces(Texte2.Text()));
  verifier_ajout();
  if (!Commande3.Enabled()) return;
  const bool anglais = Texte2.Visible();
  // Asks only when a side differs from its lower case: "Paris" does, "paris" does not. Yes lowers
  // both boxes, No keeps the capitals, Cancel adds nothing.
  if (Texte1.Text() != cp1252::lower(Texte1.Text()) || (anglais && Texte2.Text() != cp1252::lower(Texte2.Text()))) {
    std::string question = "Supprimer les Majuscules\r\n" + kTrait + "\r\n" + Texte1.Text();
    if (anglais) question += "\r\n" + kTrait + "\r\n" + Texte2.Text();
    const int r = platform::msgbox(question, platform::vbYesNoCancel, "Majuscules");
    if (r == platform::vbCancel) return;
    if (r == platform::vbYes) {
      Texte1.set_Text(cp1252::lower(Texte1.Text()));
      Texte2.set_Text(cp1252::lower(Texte2.Text()));
    }
  }
  // The list of identical words stores the word alone, the two others store a pair built by
  // entree_paire.
  const std::string entree =
      code_option() == kListeIdentiques ? Texte1.Text() : entree_paire(Texte1.Text(), Texte2.Text());
  if (Liste.ListIndex() < 0) Commande4.set_Enabled(false);
  else if (entree == Liste.Text()) return;
  // The whole chain is searched and not just the page shown. A duplicate turns the Add button off,
  // and the next change of a text has it checked again.
  if (chaine_.contient(entree)) {
    Commande3.set_Enabled(false);
    return;
  }
  std::vector<Mouvement_page> mouvements;
  // The chain reports what it moved, and suivre repeats it in the box; calling one without the
  // other would leave their indexes apart.
  chaine_.ajouter(entree, &mouvements);
  suivre(mouvements);
  Liste.Refresh();
  etat_traducteur().liste_trad_modifiee = code_option();
  Commande5.set_Enabled(true);
  // The addition may have pushed the selected item onto the next page, which leaves nothing to
  // delete here.
  if (Liste.ListIndex() < 0) Commande4.set_Enabled(false);
}

void eng_edi::Liste_Click() {
  // Leaves out the selections made by the program and a click that selects nothing.
  if (remplissage_ || Liste.ListIndex() < 0) return;
  const Cotes_editeur c = couper_entree(Liste.Text());
  if (c.coupe) {
    Texte1.set_Text(c.francais);
    Texte2.set_Text(c.anglais);
  } else {
    // An entry that does not cut into two sides fills Texte1 only and leaves Texte2 as it was.
    Texte1.set_Text(c.francais);
  }
  Commande4.set_Enabled(true);
}

void eng_edi::Liste_DblClick() {
  // Copying the entry into the boxes first lets the user correct it and add it again after the
  // deletion.
  Liste_Click();
  supprimer();
}

void eng_edi::supprimer() {
  if (platform::msgbox(cp1252::from_utf8("Etes-vous sur de vouloir supprimer la ligne sélectionnée?"),
                       platform::vbYesNo, "Supprimer") != platform::vbYes)
    return;
  // The texts in the boxes may be those of the entry going away and no longer a duplicate.
  // ajouter_entree_trad checks them again in any case.
  Commande3.set_Enabled(true);
  const int i = Liste.ListIndex();
  if (i < 0) {
    Commande4.set_Enabled(false);
    return;
  }
  // The same index serves the chain and the box, as both hold the page in one order; it is read
  // once, before either of them changes.
  chaine_.retirer(page_montree(), i);
  remplissage_ = true;
  Liste.RemoveItem(i);
  remplissage_ = false;
  etat_traducteur().liste_trad_modifiee = code_option();
  Commande5.set_Enabled(true);
  Commande4.set_Enabled(false);
}

// ---------------------------------------------------------------- the bulk table

void eng_edi::Commande10_Click() { set_Height(Height() != kHauteurTableau ? kHauteurTableau : kHauteurListes); }

// f and e serve the question and the comparison only. What is added comes from Texte1 and Texte2,
// which the caller must have filled beforehand.
void eng_edi::envoyer(const std::string& f, const std::string& e) {
  if (Coche1.Value() != 0 &&
      platform::msgbox("Envoyer dans le dictionnaire:\r\n" + kTrait + "\r\n" + f + "\r\n" + kTrait + "\r\n" + e,
                       platform::vbYesNo, "Envoyer") != platform::vbYes)
    return;
  if (code_option() == kListeIdentiques) {
    // The list of identical words takes "radio" with "radio" and passes over "chat" with "cat";
    // the two other lists do the reverse.
    if (f == e) ajouter_entree_trad();
  } else if (f != e && Commande3.Enabled()) {
    ajouter_entree_trad();
  }
}

void eng_edi::envoyer_tableau() {
  for (const Paire_tableau& p : paires_tableau(Texte3.Text(), Texte4.Text())) {
    if (p.derniere) {
      // The rest of both boxes, tested as cut, sent trimmed.
      Texte1.set_Text(sans_espaces(p.francais));
      Texte2.set_Text(sans_espaces(p.anglais));
      const auto refuse = [](const std::string& s) {
        // A carriage return here means that more than one line was left over on that side, which
        // cannot form a single entry.
        return s.empty() || s.find_first_of("\r[]") != std::string::npos;
      };
      if (refuse(p.francais) || refuse(p.anglais)) continue;
      envoyer(p.francais, p.anglais);
      continue;
    }
    std::string f = sans_espaces(p.francais);
    std::string e = sans_espaces(p.anglais);
    // Dropped only when both sides have it: "et le chat" with "and the cat" becomes "le chat" with
    // "the cat". The counts 3 and 4 include the space.
    if (commence_sans_casse(f, "et ") && commence_sans_casse(e, "and ")) {
      f.erase(0, 3);
      e.erase(0, 4);
    }
    // Emptying a side that is a bare number makes the test further down pass over the whole pair.
    if (nombre_seul(f)) f.clear();
    if (nombre_seul(e)) e.clear();
    // Must precede envoyer: the change of the texts is what sets Commande3's state, and envoyer
    // reads it.
    Texte1.set_Text(f);
    Texte2.set_Text(e);
    if (f.empty() || e.empty() || f.find_first_of("[]") != std::string::npos ||
        e.find_first_of("[]") != std::string::npos)
      continue;
    envoyer(f, e);
  }
}

// ---------------------------------------------------------------- search and quitting

void eng_edi::Commande8_Click() {
  ::eng_cher& c = forms::eng_cher();
  // Given before the search window appears, so that it has an editor to search in from the start.
  c.set_editeur(this);
  c.Show();
}

void eng_edi::Commande1_Click() {
  // Cancel, or a save that failed, keeps the editor open with its changes.
  if (etat_traducteur().liste_trad_modifiee != 0 && proposer_enregistrement() == platform::vbCancel) return;
  if (listes_enregistrees == 1 && traducteur_ &&
      platform::msgbox(cp1252::from_utf8("Faut-il remettre à jour les listes de traduction?"), platform::vbYesNo,
                       cp1252::from_utf8("Mettre à jour")) == platform::vbYes)
    traducteur_->charger_listes();
  if (traducteur_) {
    // Enabled again before the editor closes, since nothing else in this class lifts what
    // Form_Activate did.
    traducteur_->set_Enabled(true);
    traducteur_->Refresh();
  }
  Unload();
  // The search window was given a pointer to this editor and must not stay open after it. The
  // lookup does not create one just to close it.
  if (::eng_cher* c = forms::eng_cher_existant(); c && c->loaded()) c->Unload();
}

namespace forms {
namespace {
platform::FormSlot<::eng_edi> g_eng_edi;
}  // namespace
::eng_edi& eng_edi() { return g_eng_edi(); }
::eng_edi* eng_edi_existant() { return g_eng_edi.peek(); }
}  // namespace forms
