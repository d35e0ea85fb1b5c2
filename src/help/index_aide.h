#pragma once
// The keyword index of the help viewer, and the two lists it derives from it:
// the topics (keywords) at a depth, and the titles of the pages of a topic.
// The depth d (0 to 8) says how many keywords of each entry count: the
// first d + 1. Entries written for sub-pages start with an empty keyword, so
// they come in only from depth 1 on.
//
// Texts are Windows-1252.
#include <optional>
#include <string>
#include <vector>

struct Entree_index_aide {
  // Keyword slots, each ended by ";".
  std::string mots_cles;
  // The page number on two digits, then the title ("10Charger").
  std::string titre_numerote;

  std::string titre() const;
  int page() const;
};

// The topic that stands for every topic; it stays last in the topics list.
inline constexpr const char* kTousSujets = "[Tous]";

// The 47 entries in index order, every keyword list ended by ";".
const std::vector<Entree_index_aide>& index_aide();

// The keywords of the topics list at depth `profondeur`: every non-empty slot
// among the first d + 1 of each entry, each text once (case counts), in index
// order of first appearance. "[Tous]" is not among them.
std::vector<std::string> remplir_sujets(int profondeur);

// The titles of the pages of topic `sujet` at depth `profondeur`, each once
// (case counts), in index order of first appearance; "[Tous]" gathers the
// pages of every topic of that depth.
std::vector<std::string> lister_pages_sujet(const std::string& sujet, int profondeur);

// The page of the first entry, in index order, whose title is `titre`.
std::optional<int> page_du_titre(const std::string& titre);
