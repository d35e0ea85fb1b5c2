// The shape editor's commands over the whole shape file: the purge and the
// removal of doubles with their stop button, the compression of slots and
// the extraction of compressed shapes.
#include <chrono>
#include <cmath>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/forme_compression.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/forme_fichier.h"
#include "memory_editors/forme_maintenance.h"
#include "memory_editors/numeros.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "recognition/forme.h"

namespace {

// Passes of the event loop a command makes after stopping a run.
constexpr int kPassesArret = 101;
constexpr const char* kTitreDoubles = "Suppression des doubles.";
const std::string kTitreCompression = cp1252::from_utf8("Caractère compressé");

// A run's window: the bar and the blinking shape follow the run, and are
// drawn at each pass, the only moments the screen shows them.
class Controle_fenetre : public Controle_execution {
 public:
  explicit Controle_fenetre(forme& f) : f_(f) {}
  // Called by Pas_controle::passe() once the yield interval has elapsed. Commande2 is read after
  // the events are handled, so a click on it taken in this very pass already returns false and
  // stops the run.
  bool ceder() override {
    montrer();
    platform::do_events_now();
    return f_.Commande2.Visible();
  }
  // Only stores the percentage; montrer() hands it to the bar at the next pass, so calling this
  // for each slot draws nothing.
  void progression(int emplacement) override {
    valeur_ = pourcentage(emplacement, kEmplacementsImage, Arrondi_pourcentage::entier);
  }
  void clignoter() override { allume_ = !allume_; }

 private:
  void montrer() {
    if (f_.Jauge1.Value() != valeur_) f_.Jauge1.set_Value(valeur_);
    if (f_.Forme1.Visible() != allume_) f_.Forme1.set_Visible(allume_);
  }
  forme& f_;
  int valeur_ = 0;
  bool allume_ = false;
};

}  // namespace

void forme::menu_purger_Click() { executer(true); }
void forme::menusupd_Click() { executer(false); }

// Runs the purge or the removal from start to end inside this one call. Events are handled only in
// ceder(), and they can call other methods of this form before the run returns.
void forme::executer(bool purge) {
  if (execution_en_cours()) return;
  menu_purger.set_Enabled(false);
  menusupd.set_Enabled(false);
  // Must be visible before the run starts, since ceder() returns this very flag: left hidden, it
  // would stop the run at its first pass.
  Commande2.set_Visible(true);
  Jauge1.set_Value(0);
  Jauge1.set_Visible(true);
  const double n = numero_de(Texte1.Text());
  // Only the removal of doubles uses this start: 350 gives 350, while 12.5, 0 or 20000 gives 1.
  // The number is read before its box is emptied below.
  const int premier = n >= 1 && n <= Enr_forme::kDernierEmplacement && std::trunc(n) == n ? static_cast<int>(n) : 1;
  ecrire_boite(Texte1, "");
  ecrire_boite(Texte2, "");
  if (purge) {
    poser_cases(enr_forme_vide().grille);
    fichiers_ouverts().close_all();
  }
  Bilan_execution bilan;
  {
    Image_formes image;
    Controle_fenetre controle(*this);
    Pas_controle pas(image, controle, std::chrono::milliseconds(platform::kYieldIntervalMs));
    if (!image.ouvrir(chemin_programme(etat_memoire().fichiers.fichier_forme))) {
      bilan.echec = true;
    } else {
      // Lets arreter_execution(), called from an event inside ceder(), write the result so far.
      // The image is a local, so the pointer is cleared as soon as the run returns.
      image_en_cours_ = &image;
      bilan = purge ? purger(image, pas, etat_memoire().nb_formes) : supprimer_doubles(image, premier, pas);
      image_en_cours_ = nullptr;
    }
    image.fermer();
  }
  formes_modifiees();
  menu_purger.set_Enabled(true);
  menusupd.set_Enabled(true);
  Commande2.set_Visible(false);
  Forme1.set_Visible(false);
  Jauge1.set_Visible(false);
  Jauge1.set_Value(0);
  // A purge that went well ends without a message, whereas the removal gives its counts, those
  // reached so far when it was stopped.
  if (bilan.echec || bilan.modifie_ailleurs) {
    const std::string& nom = etat_memoire().fichiers.fichier_forme;
    platform::msgbox(bilan.echec ? message_echec_formes(nom) : message_formes_modifiees_ailleurs(nom),
                     platform::vbOKOnly + platform::vbExclamation, purge ? "Purger / trier" : kTitreDoubles);
  } else if (!purge) platform::msgbox(message_doubles(bilan), platform::vbOKOnly, kTitreDoubles);
}

// Only lowers the run flag. The run notices at its next ceder(), ends its loops and still writes
// what it has done so far.
void forme::Commande2_Click() {
  Commande2.set_Visible(false);
  menu_purger.set_Enabled(true);
  menusupd.set_Enabled(true);
}

// Reached from an event the run itself is handling, so the run is suspended below this call and
// ends only after the calling command returns. Once the valider() made here has succeeded,
// modifie_ is false and the run's own last valider() writes nothing.
void forme::arreter_execution() {
  if (!execution_en_cours()) return;
  Commande2.set_Visible(false);
  // The command that stops the run works on the file next: the run's result
  // must be there first, and the run writes nothing over what it does then.
  if (image_en_cours_) image_en_cours_->valider();
  for (int i = 0; i < kPassesArret; ++i) platform::do_events_now();
  menu_purger.set_Enabled(true);
  menusupd.set_Enabled(true);
}

// Handles one slot per turn and advances through the window itself: a new number in Texte1 loads
// the next slot's cells and code, which the next turn reads back.
void forme::menucompress_Click() {
  arreter_execution();
  enum class Mode { aucun, tout, un_par_un } mode = Mode::aucun;
  for (;;) {
    const double n = numero_de(Texte1.Text());
    const std::string texte = Texte2.Text();
    // The usual end of the loop: a slot without text stops it even in mode tout. With codes in 5,
    // 6 and 8 and a start at 5, slot 8 is not reached.
    if (texte.empty() || texte.size() > 5 || !emplacement_montrable(n)) return;
    bool compresser = true;
    if (mode != Mode::tout) {
      const int r = platform::msgbox(
          cp1252::from_utf8("Cette fonction envoie votre caractère(s) dans un fichier compressé. Ensuite, il ne pourra "
                            "être supprimé ou modifié qu'aprés décompression. Vérifiez que ce dernier ne puisse porter "
                            "à confusion (ou a un équivalent). Faut-il poursuivre?"),
          platform::vbYesNoCancel + platform::vbExclamation, kTitreCompression);
      if (r == platform::vbCancel) return;
      compresser = r != platform::vbNo;
    }
    if (compresser) {
      // Asked once, at the first slot accepted; after "Yes" neither question comes back.
      if (mode == Mode::aucun) {
        const int r = platform::msgbox(
            cp1252::from_utf8("Faut-il tout compresser (l'ensemble des formes présentes) à partir du numéro de "
                              "caractère en cours?"),
            platform::vbYesNoCancel + platform::vbExclamation, kTitreCompression);
        if (r == platform::vbCancel) return;
        mode = r == platform::vbYes ? Mode::tout : Mode::un_par_un;
      }
      // Slot 20000 can be shown but not saved, so its shape could be appended but never freed.
      if (n > Enr_forme::kDernierEmplacement) return;
      Ajout_compresse ajout;
      {
        platform::Hourglass sablier;
        // The append comes before the slot is freed, so a failed write leaves the shape where it
        // was.
        ajout = ajouter_compresse(enregistrement_compresse(cases(), texte), static_cast<int>(n));
      }
      // Only the first append can find a torn tail: the message comes once.
      if (ajout.queue_retiree > 0)
        platform::msgbox(message_queue_retiree(etat_memoire().fichiers.fichier_compresse, ajout.queue_retiree),
                         platform::vbOKOnly + platform::vbExclamation, kTitreCompression);
      if (!ajout.ecrit) {
        platform::msgbox(
            cp1252::from_utf8("Le fichier compressé n'a pas pu être écrit : la forme reste dans son emplacement."),
            platform::vbOKOnly + platform::vbExclamation, kTitreCompression);
        return;
      }
      // The text's change frees the slot; then its cells go too.
      ecrire_boite(Texte2, "");
      // A save with an empty text keeps the cells, so they are set to 3 and saved again to make
      // the slot a wholly empty one.
      poser_cases(enr_forme_vide().grille);
      enregistrer_forme();
      terminer_compression();
    }
    ecrire_boite(Texte1, texte_de_numero(n + 1));
  }
}

void forme::menuextract_Click() {
  arreter_execution();
  if (platform::msgbox(cp1252::from_utf8("Cette fonction décompresse les caractères du fichier de formes compressé."),
                       platform::vbOKCancel + platform::vbExclamation, "Avertissement") == platform::vbCancel)
    return;
  const double nombre = nombre_compresses();
  const std::string contient =
      "Votre fichier contient actuellement " + texte_de_numero(nombre) + cp1252::from_utf8(" caractères compressés. ");
  const auto premier = numero_compresse(
      platform::inputbox(contient + cp1252::from_utf8("Entrez le numéro du 1° caractère qui sera décompressé."),
                         cp1252::from_utf8("1° caractère décompressé"), "")
          .value_or(""));
  if (!premier) return;
  const auto dernier = numero_compresse(
      platform::inputbox(contient + cp1252::from_utf8("Entrez le numéro du dernier caractère qui sera décompressé."),
                         cp1252::from_utf8("Dernier caractère décompressé"), "")
          .value_or(""));
  if (!dernier) return;
  // The last number is cut to the count: with 120 records, 500 becomes 120. A first number of 130
  // is then past the bound and the command ends without a message.
  const double borne = std::min(static_cast<double>(*dernier), nombre);
  if (static_cast<double>(*premier) > borne) return;
  const std::string cle =
      platform::inputbox(
          cp1252::from_utf8("Placez dans la zone de texte ci-dessous le contenu du caractère à décompresser. Pour tout "
                            "décompresser placer un espace dans cette zone de texte (si aucun caractère ou espace "
                            "n'est mis rien n'est décompressé!)."),
          cp1252::from_utf8("Caractères décompressés"), "")
          .value_or("");
  // A slot's code holds at most five bytes, so a longer key is refused; a cancelled box gives the
  // empty key and ends here too.
  if (cle.empty() || cle.size() > 5) return;
  Bilan_extraction bilan;
  {
    platform::Hourglass sablier;
    bilan = extraire_compresses(*premier, static_cast<int64_t>(borne), cle);
  }
  ecrire_boite(Texte1, "");
  if (!bilan.remplace)
    platform::msgbox(cp1252::from_utf8("Le fichier compressé n'a pas pu être remplacé : aucune forme n'a été extraite, "
                                       "aucune n'est perdue."),
                     platform::vbOKOnly + platform::vbExclamation, "Avertissement");
}
