// The French rule steps of the correction chain, run twice as the text
// assembly runs them, over a 30,000-character page of recognised text.
#include <benchmark/benchmark.h>

#include <string>

#include "common/cp1252.h"
#include "correction/rules_fr/chaine_fr.h"

namespace {

constexpr std::size_t kLongueurPage = 30000;  // characters

// A page of French as the recogniser gives it: lines joined by CR LF, doubtful
// gaps "¤", and misreadings the tables mend, many times over (every repeat
// of the paragraph gives each table dozens of occurrences to mend, one per
// rule and sweep).
std::string page(std::string_view paragraphe_utf8) {
  const std::string paragraphe = cp1252::from_utf8(paragraphe_utf8);
  std::string texte;
  while (texte.size() < kLongueurPage) texte += (texte.empty() ? "" : "\r\n") + paragraphe;
  texte.resize(kLongueurPage);
  return texte;
}

const char* const kErrone =
    "Ccllc nuit, ]c nornbre dcs vil]cs ct dcs tab]cs a cru¤d'unc fa9on cnfin sûre. 1l pleut, lI neige "
    "ct l,avion part. Dé]à la fcmme dit' quc l8 chat n'a pas' Il vient¤maintenani ; c'¤le chat "
    "s'cst mis la\r\ni,an dernier. Le persDnnel cst rapidemenl parti . . . sans taiiie ni ioin. "
    "Un tailievr ct unpiace, fin. une tab]c pou'e blanche qu8 l8 chat, gouvern8m8nt ct instaliation. "
    "La t^ete d'unb fcmme. l! a dit¤qiie ies fichiels sont po$sibles, oui, Elle durant'es uxde¤tIchier "
    "natton 8ien connar";

const char* const kPropre =
    "Cette nuit, le nombre des villes et des tables a cru d'une façon enfin sûre. Il pleut, il neige "
    "et l'avion part. Déjà la femme dit que le chat n'a pas vu, il vient maintenant ; ce chat "
    "s'est mis là l'an dernier. Le personnel est rapidement parti sans tailleur ni voisin.";

void chaine_deux_fois(benchmark::State& state, const char* paragraphe) {
  const std::string depart = page(paragraphe);
  for (auto _ : state) {
    std::string texte = depart;
    for (int passage = 0; passage < 2; ++passage)
      for (const Etape_chaine& etape : etapes_regles_fr()) etape.executer(texte);
    benchmark::DoNotOptimize(texte);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(depart.size()));
}

void BM_ChaineFrDeuxFois_TexteErrone(benchmark::State& state) { chaine_deux_fois(state, kErrone); }
void BM_ChaineFrDeuxFois_TextePropre(benchmark::State& state) { chaine_deux_fois(state, kPropre); }

BENCHMARK(BM_ChaineFrDeuxFois_TexteErrone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaineFrDeuxFois_TextePropre)->Unit(benchmark::kMillisecond);

}  // namespace
