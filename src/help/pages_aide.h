#pragma once
// The help pages the program carries, and how a page label names one.
//
// A page is named by its label, "Page : " and its number on two digits
// ("Page : 05"). Numbers run from 1 to 42; pages 41 and 42 have no content.
// Texts are Windows-1252.
#include <string>
#include <string_view>
#include <vector>

struct Lien_voir_aussi {
  std::string legende;
  int page = 0;
};

struct Page_aide {
  int numero = 0;
  std::string etiquette;
  std::string titre;
  // Paragraphs and empty lines; the text shown is their join by CR LF.
  std::vector<std::string> lignes;
  std::vector<Lien_voir_aussi> liens;

  std::string texte() const;
};

inline constexpr int kDernierePageAide = 42;

// The number a text starts with, its fractional part dropped ("7.9" is 7),
// 0 when it starts with none; values far beyond every page are held at
// +-1000000.
int numero_en_tete(std::string_view texte);

// "Page : " and n in the "00" format (5 gives "Page : 05", -1 "Page : -01").
std::string etiquette_page(int n);

// The label's last two characters; the whole label when shorter.
std::string_view fin_etiquette(std::string_view etiquette);
// The number the label's last two characters read (what "<" and ">" use).
int numero_fin_etiquette(const std::string& etiquette);

// The number the label reads after its first six characters, the text after
// "Page :" (what the dispatch uses); 0 when too short or not a number.
int numero_etiquette(const std::string& etiquette);

// The pages 1 to 40, in order.
const std::vector<Page_aide>& pages_aide();

// The page a label shows: its number picks the builder of its range
// (below 8, 8 to 15, 16 to 22, 23 to 28, 29 to 33, 34 to 40; none above 40),
// which holds the page only when the whole label equals the page's own.
// nullptr when the label names no page: the page stays empty.
const Page_aide* page_de_etiquette(const std::string& etiquette);
