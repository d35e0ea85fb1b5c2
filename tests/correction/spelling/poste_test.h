#pragma once
// A recording host for the spelling pass, and the one-line way to run a
// level over a text with a dictionary given as its entries.
#include <functional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "correction/spelling/orthographe.h"

namespace test_orthographe {

inline std::string W(const char* utf8) { return cp1252::from_utf8(utf8); }

struct Message {
  std::string texte, titre;
};

class Poste_orthographe_enregistreur : public Poste_orthographe {
 public:
  void etape(const std::string& t) override { etapes.push_back(t); }
  void pourcentage(int v) override {
    pourcentages.push_back(v);
    if (sur_pourcentage) sur_pourcentage(v);
  }
  void montrer_texte(const std::string& t) override { montres.push_back(t); }
  void ceder() override { ++cessions; }
  bool arret_demande() override {
    ++tests_arret;
    return arret ? arret() : false;
  }
  void informer(const std::string& t, const std::string& ti) override { messages.push_back({t, ti}); }

  std::vector<std::string> etapes, montres;
  std::vector<int> pourcentages;
  std::vector<Message> messages;
  long cessions = 0;
  long tests_arret = 0;
  std::function<bool()> arret;
  std::function<void(int)> sur_pourcentage;
};

inline std::string corriger(int niveau, const std::string& texte, const std::vector<std::string>& entrees) {
  Poste_orthographe_enregistreur poste;
  return corriger_orthographe(niveau, texte, Dico_orthographe::depuis_entrees(entrees), poste);
}

}  // namespace test_orthographe
