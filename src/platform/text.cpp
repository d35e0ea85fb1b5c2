/*
 * Converts between bytes and QString in two separate ways: engine text goes through the
 * Windows-1252 table one character at a time, paths go through QFile's name encoding. A path that
 * shows U+FFFD has lost its original bytes, so nom_du_qstring lists the folders on disk and passes
 * each entry through qstring_du_nom to find them again.
 */
#include "platform/text.h"

#include <QFile>
#include <QList>
#include <cerrno>

#include "common/cp1252.h"
#include "common/systeme_fichiers.h"

namespace platform {

QString to_qstring(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    const char32_t cp = cp1252::to_unicode(static_cast<uint8_t>(c));
    out += QChar(static_cast<char16_t>(cp));  // every code point of the table is in the BMP
  }
  return out;
}

std::string from_qstring(const QString& s) {
  std::string out;
  out.reserve(static_cast<size_t>(s.size()));
  // Whole code points, not UTF-16 units: a character outside the BMP gives one '?', not two.
  for (const char32_t cp : s.toUcs4()) {
    const auto b = cp1252::from_unicode(cp);
    out += b ? static_cast<char>(*b) : '?';
  }
  return out;
}

QString qstring_du_nom(std::string_view nom) {
  return QFile::decodeName(QByteArray(nom.data(), static_cast<qsizetype>(nom.size())));
}

std::optional<std::string> nom_du_qstring(const QString& chemin) {
  if (!chemin.contains(QChar::ReplacementCharacter)) {
    const QByteArray b = QFile::encodeName(chemin);
    return std::string(b.constData(), static_cast<size_t>(b.size()));
  }
  // Component by component, each one resolved in the folder the ones before it name.
  std::string nom;
  const QStringList parties = chemin.split(QLatin1Char('/'));
  for (qsizetype i = 0; i < parties.size(); ++i) {
    // The slash goes in before the lookup: "/a/b" splits into "", "a" and "b", so "a" is looked
    // for in "/" and "b" in "/a/".
    if (i > 0) nom += '/';
    const QString& partie = parties[i];
    const QByteArray brut = QFile::encodeName(partie);
    std::string octets(brut.constData(), static_cast<size_t>(brut.size()));
    if (partie.contains(QChar::ReplacementCharacter)) {
      std::error_code erreur;
      int trouves = 0;
      for (const systeme::Entree& e : systeme::entrees(nom.empty() ? std::string(".") : nom, erreur)) {
        if (qstring_du_nom(e.nom) != partie) continue;
        // With no match, or an empty listing, octets keeps the encoded form set above.
        if (++trouves == 1) octets = e.nom;
      }
      if (trouves > 1) {
        errno = EEXIST;
        return std::nullopt;
      }
    }
    nom += octets;
  }
  return nom;
}

}  // namespace platform
