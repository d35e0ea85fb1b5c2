#pragma once
// The line format of the correction dictionary (dico.zub, dico_ang.zub) and
// the one reader every command and spelling pass goes through.
//
// A line is one character of code 32 + n, n being the number of leading
// characters the entry shares with the entry of the line before it, then the
// rest of the entry. Before the first line the previous entry is empty. A line
// whose first character is a space (n = 0) holds its whole entry: a full line.
//
// The file is in no order, may repeat entries and does not store its number
// of lines; a reader rebuilds each entry from the one before it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The entry of `ligne`, the entry of the line before it being `precedente`.
// A shared count beyond the previous entry's length takes the whole previous
// entry. No writer produces an empty line or a first character below 32; such
// a line decodes as a full line (an empty line gives the empty entry, a control
// character counts as a shared count of 0).
std::string decoder_ligne_dico(std::string_view precedente, std::string_view ligne);

// The line that writes `entree` after `dernier_ecrit` (empty before the first
// line): the characters shared exactly (case and accents count), then the rest.
std::string encoder_ligne_dico(std::string_view dernier_ecrit, std::string_view entree);

// A full line: a space, then the whole entry. What the adding commands write.
std::string ligne_dico_pleine(std::string_view entree);

// Decodes a run of lines one after another, reusing one buffer. The entry
// returned stays valid until the next call.
class Decodeur_dico {
 public:
  const std::string& decoder(std::string_view ligne);
  const std::string& entree() const { return entree_; }

 private:
  std::string entree_;
};

// Calls f(ligne) for each line of a whole file held in memory, until f
// returns false. Lines end with CR LF; a lone LF also ends a line; a last line
// without an end counts; an empty file has no line.
template <class F>
void parcourir_lignes_fichier(std::string_view contenu, F&& f) {
  size_t debut = 0;
  while (debut < contenu.size()) {
    size_t fin = contenu.find('\n', debut);
    const size_t suite = fin == std::string_view::npos ? contenu.size() : fin + 1;
    if (fin == std::string_view::npos) fin = contenu.size();
    if (fin > debut && contenu[fin - 1] == '\r') --fin;
    if (!f(contenu.substr(debut, fin - debut))) return;
    debut = suite;
  }
}

// Calls f(ligne, entree) for each line of a whole dictionary file held in
// memory, in file order (lines as parcourir_lignes_fichier cuts them), until f
// returns false. Both views last only for the call.
template <class F>
void parcourir_dico(std::string_view contenu, F&& f) {
  Decodeur_dico decodeur;
  parcourir_lignes_fichier(contenu,
                           [&](std::string_view ligne) { return f(ligne, std::string_view(decodeur.decoder(ligne))); });
}

// Every entry of a dictionary file held in memory, in file order.
std::vector<std::string> entrees_dico(std::string_view contenu);

// A whole dictionary file read at once. A missing file is an empty dictionary;
// a file that exists but cannot be read is `illisible`, and a command that
// meets it stops without touching it.
struct Fichier_dico {
  enum class Etat { lu, absent, illisible };
  Etat etat = Etat::absent;
  std::string contenu;  // the bytes of the file, as they are
  bool utilisable() const { return etat != Etat::illisible; }
};
Fichier_dico lire_fichier_dico(const std::string& chemin);
