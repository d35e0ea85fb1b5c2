/*
 * Runs the picture library window, where up to six keywords are tied to pictures kept in one store
 * file with a text index. A picture chosen from disk or found in the library is first copied to
 * the current picture file, which the other actions and the picture window use. cellule_animation_
 * tells both which cell the timer shows and whether a picture counts as loaded. Add, search and
 * delete share preparer_parcours, then look for the keywords in the index it returns. The button
 * states steer the user, and choisir_image_liste also reads them to choose its action.
 */
#include "writing_aid/img_enr.h"

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/dialogs.h"
#include "writing_aid/animation.h"
#include "writing_aid/bande_animation.h"
#include "writing_aid/fenetres_aide.h"

namespace {

// The window's width without and with the picture list.
constexpr int kLargeurEtroite = 4320;  // twips
constexpr int kLargeurLarge = 7065;    // twips
constexpr int kHauteur = 6300;         // twips
constexpr const char* kImageParDefaut = "present.zub";
// The largest chosen file worth reading: the 32-bit pixels of the largest
// picture the program loads, with room for headers and colour tables.
constexpr int64_t kTailleImageMaximale = platform::kMaxPicturePixels * 4 + (int64_t{1} << 20);  // bytes

std::string question_mot_cle(bool plusieurs) {
  return plusieurs ? cp1252::from_utf8(
                         "Une des définitions de mot données correspond à l'une des définitions correspondant à "
                         "une image. Désirez-vous voir l'image correspondante?")
                   : cp1252::from_utf8(
                         "La définition de mot donnée correspond à l'une des définitions correspondant à une "
                         "image. Désirez-vous voir l'image correspondante?");
}

// An index that cannot be read counts as an empty one, so searches simply find nothing.
std::vector<std::string> index_images() {
  return read_lines(chemin_programme(kFichierIndexImages)).value_or(std::vector<std::string>{});
}

// Gives 0 when there is no current picture to open.
int64_t taille_image_courante() {
  Binary_file f;
  return f.open(chemin_programme(kFichierImageCourante), Binary_file::Mode::Lecture) ? f.length() : 0;
}

}  // namespace

img_enr::img_enr() {
  set_Caption(cp1252::from_utf8("Bibliothèque d'images"));
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeurEtroite, kHauteur);
  Lecteur1.Move(60, 60, 2500, 315);
  Repertoire1.Move(60, 420, 2500, 1500);
  Fichier1.Move(60, 1980, 2500, 1500);
  ListeModifiable1.Move(60, 3540, 2500, 315);
  Coche1.set_Caption(cp1252::from_utf8("Caché"));
  Coche1.Move(60, 3900, 1200, 255);
  Coche2.set_Caption(cp1252::from_utf8("Système"));
  Coche2.Move(1320, 3900, 1240, 255);
  Dessin1.set_Stretch(true);
  Dessin1.Move(2700, 60, 1440, 1260);
  Coche3.set_Caption(cp1252::from_utf8("Apperçu"));
  Coche3.Move(2700, 1380, 1440, 255);
  int y = 1700;
  for (platform::CommandButton* b :
       {&Commande1, &Commande2, &Commande3, &Commande4, &Commande6, &Commande7, &Commande5}) {
    b->Move(2640, y, 1560, 360);
    y += 390;
  }
  Image_essai.set_Visible(false);
  Image_essai.set_AutoSize(true);
  // This hidden box only tests whether a picture loads; it sits beyond the right edge of even the
  // wide window.
  Image_essai.Move(kLargeurLarge + 600, 0);
  Etiquette1.set_Caption(cp1252::from_utf8("Mots associés"));
  Etiquette1.Move(60, 4260, 2500, 255);
  for (int k = 0; k < kNbMotsCles; ++k) {
    platform::TextBox& t = Texte1.emplace(k, *this);
    // Two columns by three rows: box 3 is in column 1, row 1, so its left is 60 + 1280 = 1340 and
    // its top 4560 + 390 = 4950.
    t.Move(60 + (k % 2) * 1280, 4560 + (k / 2) * 390, 1220, 315);
    t.Change = [this] { controler_mot_cle(); };
  }
  Liste1.Move(4245, 60, 2700, 5340);

  Lecteur1.Change = [this] {
    Repertoire1.set_Path(Lecteur1.Drive());
    if (image_chargee()) oublier_image(0);
  };
  Repertoire1.Change = [this] {
    // The chosen picture came from the folder being left, so it no longer counts as loaded.
    if (image_chargee()) oublier_image(0);
    filtre_fichiers_image();
    Fichier1.set_Path(Repertoire1.Path());
  };
  ListeModifiable1.Click = [this] { filtre_fichiers_image(); };
  ListeModifiable1.LostFocus = [this] { filtre_fichiers_image(); };
  Coche1.Click = [this] { Fichier1.set_Hidden(Coche1.Value() == 1); };
  Coche2.Click = [this] {
    Fichier1.set_System(Coche2.Value() == 1);
    Fichier1.Refresh();
  };
  Coche3.Click = [this] {
    fermer_apercu();
    Dessin1.set_Visible(Coche3.Value() == 1);
  };
  Fichier1.Click = [this] { charger_fichier_image(); };
  Dessin1.Click = [this] {
    // The large view opens only past the found-picture cell; at that cell itself a click does
    // nothing.
    if (cellule_animation_ > kCelluleImageTrouvee) {
      fenetre_image& e = forms::E_image();
      e.set_hote(this, &Dessin1);
      e.ouvrir();
    }
  };
  // The list starts at 4245 twips, almost at the narrow window's edge, so it can be seen only
  // while the window is wide.
  Liste1.GotFocus = [this] { set_Width(kLargeurLarge); };
  Liste1.LostFocus = [this] { set_Width(kLargeurEtroite); };
  Liste1.Click = [this] { choisir_image_liste(); };
  Minuterie1.Tick = [this] { animer(); };
  Minuterie1.set_Enabled(false);
  Commande1.Click = [this] { ajouter_image(); };
  Commande2.Click = [this] { chercher_image(); };
  Commande3.Click = [this] { supprimer_image(); };
  Commande4.Click = [this] { compacter_images(); };
  Commande6.Click = [this] { raz(); };
  Commande7.Click = [this] { lister_images(); };
  Commande5.Click = [this] { quitter(); };
  set_way_out(Commande5);
}

Mots_cles img_enr::boites() const {
  Mots_cles b;
  for (int k = 0; k < kNbMotsCles; ++k) b[k] = Texte1[k].Text();
  return b;
}

void img_enr::Form_Load() {
  reprendre_bibliotheque(dossier_programme());
  cellule_animation_ = 0;
  pas_animation_ = 0;
  // The strip of cells is built once and kept for later loads of the window.
  if (PicClip1.count() == 0) PicClip1 = bande_animation();
  Minuterie1.set_Interval(100);
  Minuterie1.set_Enabled(true);
  Coche3.set_Value(0);
  Dessin1.set_Visible(false);
  Commande1.set_Enabled(false);
  Commande2.set_Enabled(false);
  Commande3.set_Enabled(false);
  for (platform::CommandButton* b : {&Commande4, &Commande5, &Commande6, &Commande7}) b->set_Enabled(true);
  Move(0, 0, kLargeurEtroite, kHauteur);
  centre_on_screen();
  // Clearing the boxes raises Change; with pose_ set, the check does not run and the button states
  // chosen above stand.
  pose_ = true;
  for (int k = 0; k < kNbMotsCles; ++k) Texte1[k].set_Text("");
  pose_ = false;
  Liste1.Clear();
  set_Width(kLargeurEtroite);
  Image_essai.set_Picture(platform::Picture());
  Image_essai.picture().load(chemin_programme(kImageParDefaut));
  ListeModifiable1.Clear();
  ListeModifiable1.AddItem("Images *.bmp");
  ListeModifiable1.AddItem("Tous fichiers");
  // Entry 0 must stay the BMP one: filtre_fichiers_image decides by this index, not by the text.
  ListeModifiable1.set_ListIndex(0);
  // The first folder shown lists no file.
  Fichier1.set_Pattern(std::nullopt);
}

// Runs each time the window becomes active, so coming back from the picture window closes that one
// and keeps the aid disabled.
void img_enr::Form_Activate() {
  if (aide_) aide_->set_Enabled(false);
  fermer_apercu();
}

void img_enr::Form_Unload(int&) { Minuterie1.set_Enabled(false); }

// Uses the _existant form so that closing never creates the window.
void img_enr::fermer_apercu() {
  if (fenetre_image* e = forms::E_image_existant(); e && e->loaded()) e->Unload();
}

// Callers pass 0 or 1, both below 32, so image_chargee turns false. The current picture file is
// left on disk.
void img_enr::oublier_image(int16_t cellule) {
  cellule_animation_ = cellule;
  pas_animation_ = 1;
}

void img_enr::animer() {
  const int16_t k = animer_image(cellule_animation_, pas_animation_);
  Dessin1.set_Picture(PicClip1.GraphicCell(k));
}

// As the original's boxes: a box whose text stays the same has no change,
// and the check runs only when one changed.
void img_enr::poser_boites(const Mots_cles& b) {
  bool change = false;
  // Filling six boxes would otherwise run the check up to six times, on half-filled keywords.
  pose_ = true;
  for (int k = 0; k < kNbMotsCles; ++k)
    if (Texte1[k].Text() != b[k]) {
      Texte1[k].set_Text(b[k]);
      change = true;
    }
  pose_ = false;
  if (change) controler_mot_cle();
}

// The free function of the same name decides from the keywords and the loaded state; this one only
// applies the answer to the buttons.
void img_enr::controler_mot_cle() {
  if (pose_) return;
  const Commandes_mots_cles c = ::controler_mot_cle(boites(), image_chargee());
  Commande1.set_Enabled(c.ajouter);
  Commande2.set_Enabled(c.chercher);
  Commande3.set_Enabled(c.supprimer);
  // The reset button keeps its state unless the answer says that it changes.
  if (c.raz_change) Commande6.set_Enabled(c.raz);
}

void img_enr::filtre_fichiers_image() {
  Fichier1.set_Pattern(
      ::filtre_fichiers_image(Repertoire1.Path(), dossier_programme(), ListeModifiable1.ListIndex() == 0 ? 0 : 1));
}

// The second box tells one keyword from several. This relies on preparer_parcours having packed
// the boxes, so that no gap can leave it empty.
int img_enr::question_correspondance(const std::string& titre) {
  return platform::msgbox(question_mot_cle(!Texte1[1].Text().empty()), platform::vbYesNo, titre);
}

// Makes a stored picture the current one: its keywords go into the boxes and its bytes into the
// current picture file. Ticking Coche3 brings up the preview. supprimer_image relies on both the
// boxes and the file.
void img_enr::montrer_trouvee(const std::string& ligne, const Image_trouvee& t) {
  poser_boites(mots_cles_de_ligne(ligne));
  extraire_image(chemin_programme(kFichierStockImages), t.position, t.taille, chemin_programme(kFichierImageCourante));
  cellule_animation_ = kCelluleImageTrouvee;
  pas_animation_ = 1;
  Coche3.set_Value(1);
}

// What add, search and delete do first: the picture window closed, the
// boxes packed; the index as it is now, none (and a message under `titre`)
// when a line's picture runs past the store's end, since every position
// after it would be wrong.
std::optional<std::vector<std::string>> img_enr::preparer_parcours(const char* titre) {
  fermer_apercu();
  // Done before the index and the store are read, so no file the program still holds open gets in
  // the way.
  fichiers_ouverts().close_all();
  poser_boites(tasser_mots_cles(boites()));
  std::vector<std::string> index = index_images();
  // A store that cannot be opened is told by the operation itself.
  if (ligne_hors_stock(index, longueur_stock_images(dossier_programme()).value_or(INT64_MAX)) != 0) {
    signaler_index_endommage(titre);
    return std::nullopt;
  }
  return index;
}

// Reads the index again to find the faulty line, since adding and compacting report only a status
// and not its number.
void img_enr::signaler_index_endommage(const char* titre) {
  const size_t ligne = ligne_hors_stock(index_images(), longueur_stock_images(dossier_programme()).value_or(INT64_MAX));
  platform::msgbox(message_index_endommage(ligne), platform::vbOKOnly, titre);
}

void img_enr::ajouter_image() {
  platform::Hourglass sablier;
  const auto lues = preparer_parcours("Ajouter une image");
  if (!lues) return;
  const std::vector<std::string>& index = *lues;
  // Any match stops the addition, an inexact one too. The user may look at the stored picture, but
  // whatever the answer, nothing is added and the button goes off.
  if (const auto t = parcourir_index(index, boites())) {
    const std::string texte =
        t->exacte ? cp1252::from_utf8(
                        "La définition exacte du mot donné a été trouvée. Désirez-vous voir l'image correspondant à "
                        "cette définition?")
                  : question_mot_cle(!Texte1[1].Text().empty());
    if (platform::msgbox(texte, platform::vbYesNo, "Ajouter une image") == platform::vbYes)
      montrer_trouvee(index[t->ligne], *t);
    Commande1.set_Enabled(false);
    return;
  }
  const Ajout_image a = ::ajouter_image(dossier_programme(), boites(), chemin_programme(kFichierImageCourante));
  // On either failure the buttons stay as they were, so the user can try again without entering
  // the keywords anew.
  if (a == Ajout_image::index_endommage) {
    signaler_index_endommage("Ajouter une image");
    return;
  }
  if (a != Ajout_image::fait) {
    platform::msgbox(
        cp1252::from_utf8("L'image n'a pas pu être enregistrée dans la bibliothèque: vérifiez si le disque n'est "
                          "pas plein ou protégé en écriture."),
        platform::vbOKOnly, "Ajouter une image");
    return;
  }
  // The keywords are now in the index, so adding or searching again has no use, while deleting
  // has.
  Commande1.set_Enabled(false);
  Commande2.set_Enabled(false);
  Commande3.set_Enabled(true);
}

void img_enr::chercher_image() {
  platform::Hourglass sablier;
  const auto lues = preparer_parcours("Chercher une image");
  if (!lues) return;
  const std::vector<std::string>& index = *lues;
  const auto t = parcourir_index(index, boites());
  // An exact match is shown at once; the question is put only for an inexact one.
  if (t && (t->exacte || question_correspondance("Chercher une image") == platform::vbYes)) {
    montrer_trouvee(index[t->ligne], *t);
  } else if (cellule_animation_ > kCelluleImageTrouvee) {
    // Reached when nothing matched or the user declined: a picture already on show is dropped, so
    // it cannot be taken for the result.
    oublier_image(1);
  }
  Commande1.set_Enabled(false);
  Commande2.set_Enabled(false);
}

// Deletes only on an exact match. An inexact one that the user accepts is merely shown, with the
// three buttons off and false returned, so that a list entry is not removed for it.
bool img_enr::supprimer_image() {
  platform::Hourglass sablier;
  const auto lues = preparer_parcours("Supprimer une image");
  if (!lues) return false;
  const std::vector<std::string>& index = *lues;
  const auto t = parcourir_index(index, boites());
  if (!t) {
    platform::msgbox(cp1252::from_utf8("Aucune correspondance de mot n'a été trouvée."), platform::vbOKOnly,
                     "Supprimer une image");
    return false;
  }
  if (!t->exacte && question_correspondance("Supprimer une image") != platform::vbYes) return false;
  // Must come before the deletion: it extracts the picture whose size is measured below and sets
  // the boxes to the stored keywords. The index line to delete is rebuilt from these two.
  montrer_trouvee(index[t->ligne], *t);
  if (!t->exacte) {
    Commande1.set_Enabled(false);
    Commande2.set_Enabled(false);
    Commande3.set_Enabled(false);
    return false;
  }
  const int64_t taille = taille_image_courante();
  const std::string attendue = ecrire_ligne_image(boites(), taille);
  if (supprimer_ligne_image(dossier_programme(), attendue, taille) == 0) {
    platform::msgbox(
        cp1252::from_utf8("L'opération de suppression à échoué. Vérifez si le fichier \"imgini.zub\" ne présente pas "
                          "de défaut."),
        platform::vbOKOnly, "Suppression d'image");
    return false;
  }
  // The deleted picture is still in the current picture file, so it can be added again at once.
  Commande1.set_Enabled(true);
  Commande2.set_Enabled(false);
  Commande3.set_Enabled(false);
  return true;
}

// Works on the files alone: the boxes and the list on screen are not refreshed. The preview and
// the open files are closed first.
void img_enr::compacter_images() {
  fermer_apercu();
  fichiers_ouverts().close_all();
  platform::Hourglass sablier;
  const Compactage_images c = ::compacter_images(dossier_programme());
  if (c == Compactage_images::index_endommage) signaler_index_endommage("Compactage");
  if (c == Compactage_images::echec)
    platform::msgbox(
        cp1252::from_utf8("Le compactage de la bibliothèque d'images a échoué: elle reste telle qu'elle était. "
                          "Vérifiez si le disque n'est pas plein ou protégé en écriture."),
        platform::vbOKOnly, "Compactage");
}

void img_enr::lister_images() {
  platform::Hourglass sablier;
  Liste1.Clear();
  Liste1.Refresh();
  fichiers_ouverts().close_all();
  fermer_apercu();
  // Lines that give no entry are skipped, so a position in the list is not a line number in the
  // index. That is why choisir_image_liste goes by the words.
  for (const std::string& l : index_images())
    if (const std::string e = entree_liste_images(l); !e.empty()) Liste1.AddItem(e);
  Liste1.SetFocus();
  set_Width(kLargeurLarge);
}

void img_enr::choisir_image_liste() {
  const int choisie = Liste1.ListIndex();
  if (choisie < 0) return;
  platform::Hourglass sablier;
  Mots_cles b;
  const std::string entree = Liste1.List(choisie);
  size_t debut = 0;
  // Cuts the entry at each space, one word per box: "chat noir" fills boxes 0 and 1 and leaves the
  // rest empty. Words past the sixth are ignored.
  for (int k = 0; k < kNbMotsCles && debut < entree.size(); ++k) {
    const size_t espace = entree.find(' ', debut);
    b[k] = entree.substr(debut, espace == std::string::npos ? std::string::npos : espace - debut);
    if (espace == std::string::npos) break;
    debut = espace + 1;
  }
  poser_boites(b);
  // poser_boites runs the check only if a box changed. After a search Commande2 is off, so a
  // second click on the same entry changes nothing and leads to the deletion question.
  if (Commande2.Enabled()) {
    chercher_image();
  } else if (platform::msgbox("Faut-il supprimer l'image?", platform::vbYesNo, "Supprimer") == platform::vbYes) {
    // The entry goes only with its line.
    if (supprimer_image()) Liste1.RemoveItem(choisie);
  }
}

void img_enr::charger_fichier_image() {
  fichiers_ouverts().close_all();
  // The old picture is given up before the copy starts, so after a failure none counts as loaded.
  Commande1.set_Enabled(false);
  if (image_chargee()) oublier_image(0);
  std::string source = Repertoire1.Path();
  // Adds the separator only when it is missing, as it is not for the root folder.
  if (source.empty() || source.back() != '/') source += '/';
  source += Fichier1.FileName();
  Copie_image copie;
  {
    // The block ends the hourglass before any message is shown.
    platform::Hourglass sablier;
    copie = copier_image_choisie(source, chemin_programme(kFichierImageCourante), kTailleImageMaximale);
  }
  const auto format_incorrect = [] {
    platform::msgbox(
        cp1252::from_utf8("Format d'image incorrect. Afin de maintenir un niveau de compression du fichier de "
                          "données, seules les images au format BMP sont acceptées."));
  };
  if (copie == Copie_image::format_incorrect) {
    format_incorrect();
    return;
  }
  if (copie != Copie_image::faite) {
    platform::msgbox(
        cp1252::from_utf8("Impossible de lire le fichier. Vérifiez si le disque n'est pas plein, protégé en écriture "
                          "ou si le fichier n'est pas utilisé par un autre logiciel."),
        platform::vbOKOnly, "Lecture d'image");
    return;
  }
  // A completed copy does not prove that the picture can be decoded, so the copy itself is loaded
  // as a test.
  if (!Image_essai.picture().load(chemin_programme(kFichierImageCourante))) {
    format_incorrect();
    return;
  }
  cellule_animation_ = kCelluleImageTrouvee;
  pas_animation_ = 1;
  // Passes true because a picture has just been loaded. Only the add button is touched, and only
  // to turn it on.
  if (::controler_mot_cle(boites(), true).ajouter) Commande1.set_Enabled(true);
}

void img_enr::raz() {
  fermer_apercu();
  poser_boites({});
  // Removes only the working copy; the library's index and store are untouched.
  systeme::retirer(chemin_programme(kFichierImageCourante));
  oublier_image(1);
}

void img_enr::quitter() {
  systeme::retirer(chemin_programme(kFichierImageCourante));
  fermer_apercu();
  // Form_Activate disabled the aid and Form_Unload does not enable it again, so closing the window
  // by Unload alone would leave it unusable.
  if (aide_) {
    aide_->set_Enabled(true);
    aide_->Refresh();
  }
  Unload();
}
