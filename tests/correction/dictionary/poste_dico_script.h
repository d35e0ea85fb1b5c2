#pragma once
// A scripted user for the dictionary commands: every question is answered
// from a list given in advance, every message is recorded, and a question
// nobody expected fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "correction/dictionary/poste_dico.h"

namespace testing_dico {

inline std::string W(const char* utf8) { return cp1252::from_utf8(utf8); }

struct Echange {
  bool question;
  std::string texte;
  std::string titre;
  Poste_dico::Icone icone;
};

class Poste_dico_script : public Poste_dico {
 public:
  explicit Poste_dico_script(std::deque<bool> reponses = {}) : reponses_(std::move(reponses)) {}
  ~Poste_dico_script() override { EXPECT_TRUE(reponses_.empty()) << "answers left unused"; }

  bool demander(const std::string& texte, const std::string& titre, Icone icone) override {
    echanges.push_back({true, texte, titre, icone});
    if (reponses_.empty()) {
      ADD_FAILURE() << "unexpected question: " << cp1252::to_utf8(texte);
      return false;
    }
    const bool r = reponses_.front();
    reponses_.pop_front();
    return r;
  }
  void informer(const std::string& texte, const std::string& titre, Icone icone) override {
    echanges.push_back({false, texte, titre, icone});
  }
  void sablier(bool actif) override { sabliers.push_back(actif); }

  // The texts of the messages (not the questions), in order.
  std::vector<std::string> messages() const {
    std::vector<std::string> m;
    for (const auto& e : echanges)
      if (!e.question) m.push_back(e.texte);
    return m;
  }

  std::vector<Echange> echanges;
  std::vector<bool> sabliers;

 private:
  std::deque<bool> reponses_;
};

}  // namespace testing_dico
