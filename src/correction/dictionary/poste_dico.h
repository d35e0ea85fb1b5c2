#pragma once
// What the dictionary commands ask and tell the user, behind a small
// interface: the windows answer it with message boxes, tests with a script.
// Texts and titles are Windows-1252.
#include <string>

class Poste_dico {
 public:
  enum class Icone { aucune, information, question, exclamation };
  virtual ~Poste_dico() = default;
  // A question with Yes and No; true for Yes.
  virtual bool demander(const std::string& texte, const std::string& titre, Icone icone) = 0;
  // A message with an OK button only.
  virtual void informer(const std::string& texte, const std::string& titre, Icone icone) = 0;
  // The hourglass pointer while a command works without a progress window.
  virtual void sablier(bool actif) {}
};
