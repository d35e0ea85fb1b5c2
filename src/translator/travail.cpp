/*
 * Lays out two fixed-size windows without a control box and gives the rest of the program access
 * to them. In the run's window, the stop button and the loss of activation both end in the same
 * Hide(), and nothing else here acts on the run. Both windows are centred when they load, after
 * the constructors have set their size. The functions in forms reach them through file-local
 * slots, so callers share those slots.
 */
#include "translator/travail.h"

#include "common/cp1252.h"

travail::travail() {
  set_Caption("Traduction en cours...");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 4575, 1755);
  Etiquette1.set_Caption(cp1252::from_utf8(
      "Veuillez patienter pendant le travail de traduction. Vous pouvez à tout moment stopper le travail cliquant "
      "sur le bouton \"Arrêter\" ou en réactivant la fenêtre principale de traduction."));
  Etiquette1.set_WordWrap(true);
  // Three lines above the rule: a point smaller than the other captions.
  Etiquette1.set_FontSize(7.5);
  Etiquette1.Move(120, 60, 4215, 615);
  Ligne1.set_points(120, 720, 4335, 720);
  Etiquette2.Move(120, 780, 4215, 255);
  Jauge.Move(120, 1065, 2895, 255);
  Commande1.set_Caption(cp1252::from_utf8("&Arrêter"));
  Commande1.Move(3135, 1005, 1200, 375);
  Commande1.Click = [this] { Hide(); };
}

void travail::Form_Load() {
  Etiquette2.set_Caption("");
  centre_on_screen();
}

void travail::Form_Deactivate() { Hide(); }

at_list::at_list() {
  set_Caption("Chargement du dictionnaire");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  set_ShowInTaskbar(false);
  // Without this, showing the notice could deactivate travail, whose Form_Deactivate hides it.
  set_no_activate(true);
  Move(0, 0, 4500, 1200);
  Etiquette1.set_Caption(cp1252::from_utf8(
      "Le traducteur charge les listes de mots de traduction. Veuillez patienter quelques instants..."));
  Etiquette1.set_WordWrap(true);
  Etiquette1.Move(120, 120, 4140, 600);
}

void at_list::Form_Load() { centre_on_screen(); }

namespace forms {
namespace {
platform::FormSlot<::travail> g_travail;
platform::FormSlot<::at_list> g_at_list;
}  // namespace
::travail& travail() { return g_travail(); }
::travail* travail_existant() { return g_travail.peek(); }
::at_list& at_list() { return g_at_list(); }
}  // namespace forms
