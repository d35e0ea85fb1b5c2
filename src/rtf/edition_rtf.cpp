/*
 * These editing helpers share no state: one shifts the tab stops in place inside the document, the
 * others build new strings. Imported bytes are first converted if they prove to be UTF-8 and only
 * then cut at their line ends, so the split works on single-byte text.
 */
#include "rtf/edition_rtf.h"

#include <algorithm>
#include <cstdio>

#include "common/cp1252.h"

void decaler_tabulations(Document_rtf& d, int ligne, int n) {
  if (n == 0) return;
  ligne = std::max(ligne, 0);
  if (n > 0) {
    // Going from the last paragraph up reads each source before it is overwritten: with ligne 5
    // and n 2, paragraph 7 takes the stops of 5 before 5 takes those of 3.
    for (int k = kParagraphes - 1; k >= ligne; --k)
      if (k - n >= 0) d.tabulations[static_cast<size_t>(k)] = d.tabulations[static_cast<size_t>(k - n)];
  } else {
    // The source now lies further on, so the walk goes forward: with n at -2, paragraph 5 takes
    // the stops of 7.
    for (int k = ligne; k < kParagraphes; ++k)
      if (k - n < kParagraphes) d.tabulations[static_cast<size_t>(k)] = d.tabulations[static_cast<size_t>(k - n)];
  }
}

std::string texte_date(int jour, int mois, int annee) {
  char t[32];
  std::snprintf(t, sizeof t, "%02d-%02d-%04d", mois, jour, annee);
  return t;
}

std::string texte_heure(int heure, int minute, int seconde) {
  char t[32];
  std::snprintf(t, sizeof t, "%02d:%02d:%02d", heure, minute, seconde);
  return t;
}

namespace {
// Valid UTF-8 holding at least one sequence beyond ASCII.
bool utf8_etendu(std::string_view s) {
  bool etendu = false;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<uint8_t>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int suite = 0;
    uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) suite = 1, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) suite = 2, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) suite = 3, cp = c & 0x07;
    else return false;
    // A sequence cut short by the end of the input fails the whole test, and the caller then keeps
    // the bytes unchanged.
    if (i + static_cast<size_t>(suite) >= s.size()) return false;
    for (int k = 1; k <= suite; ++k) {
      const auto e = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
      if ((e & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (e & 0x3F);
    }
    // Over-long forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((suite == 2 && cp < 0x800) || (suite == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    etendu = true;
    i += static_cast<size_t>(suite) + 1;
  }
  return etendu;
}
}  // namespace

std::string texte_importe(std::string_view octets) {
  const std::string converti = utf8_etendu(octets) ? cp1252::from_utf8(octets) : std::string(octets);
  std::string texte;
  texte.reserve(converti.size());
  bool premiere = true;
  // A final line end adds nothing, but an inner empty line stays: "a\n\nb\n" gives "a\r\n\r\nb".
  for (size_t i = 0; i < converti.size();) {
    size_t fin = i;
    while (fin < converti.size() && converti[fin] != '\r' && converti[fin] != '\n') ++fin;
    if (!premiere) texte += "\r\n";
    texte.append(converti, i, fin - i);
    premiere = false;
    if (fin < converti.size() && converti[fin] == '\r' && fin + 1 < converti.size() && converti[fin + 1] == '\n') ++fin;
    i = fin + 1;
  }
  return texte;
}

std::string convertir_espaces(std::string_view texte, bool vers_tabulations) {
  std::string s(texte);
  const char de = vers_tabulations ? ' ' : '\t';
  const char vers = vers_tabulations ? '\t' : ' ';
  for (char& c : s)
    if (c == de) c = vers;
  return s;
}
