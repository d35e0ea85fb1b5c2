#include "correction/rules_fr/harmoniser_casse.h"

#include <string_view>

namespace {

// Letters whose shape does not show their case: rewritten, never deciding.
constexpr std::string_view kDouteuses = "cfijlosuvwxz";
// Letters whose shape shows their case: deciding, never rewritten. p and P
// are in neither set but still count as letters beside the one looked at.
constexpr std::string_view kSures = "abdeghkmnqrty";

bool petite(char c) { return c >= 'a' && c <= 'z'; }
bool capitale(char c) { return c >= 'A' && c <= 'Z'; }
bool lettre(char c) { return petite(c) || capitale(c); }
char en_petite(char c) { return capitale(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char en_capitale(char c) { return petite(c) ? static_cast<char>(c - 'a' + 'A') : c; }

bool douteuse(char c) { return lettre(c) && kDouteuses.find(en_petite(c)) != std::string_view::npos; }
bool sure_petite(char c) { return petite(c) && kSures.find(c) != std::string_view::npos; }
bool sure_capitale(char c) { return capitale(c) && kSures.find(en_petite(c)) != std::string_view::npos; }

}  // namespace

void harmoniser_casse(std::string& texte) {
  const std::size_t n = texte.size();
  // Positions 1 to n - 2 (0-based): each has a neighbour on both sides.
  for (std::size_t t = 1; t + 1 < n; ++t) {
    const char avant = texte[t - 1];
    // A small letter of sure shape makes the doubtful letter after it small.
    if (sure_petite(texte[t]) && douteuse(texte[t + 1])) texte[t + 1] = en_petite(texte[t + 1]);
    // Inside a word, a small letter of sure shape after it makes it small.
    if (lettre(avant) && douteuse(texte[t]) && sure_petite(texte[t + 1])) texte[t] = en_petite(texte[t]);
    // A capital of sure shape after it makes it a capital.
    if (petite(texte[t]) && douteuse(texte[t]) && sure_capitale(texte[t + 1])) texte[t] = en_capitale(texte[t]);
    // Letters of one case on both sides give it that case.
    if (lettre(avant) && lettre(texte[t + 1]) && douteuse(texte[t])) {
      if (petite(avant) && petite(texte[t + 1])) texte[t] = en_petite(texte[t]);
      else if (capitale(avant) && capitale(texte[t + 1])) texte[t] = en_capitale(texte[t]);
    }
  }
}
