#pragma once
// Inside the window layer only: the size box of Qt's font dialog, which
// takes whole sizes only, made to take the size a user types with a decimal
// point or comma ("37.5", "37,5"), as a page scanned at 300 dpi needs.
#include <QFontDialog>
#include <optional>
#include <string>

namespace platform::detail {

// The size in points a user typed: digits with at most one decimal point or
// comma; nothing when the text is no such size or is not above 0.
std::optional<double> taille_saisie(const std::string& texte);

// Gives the dialog's size box a validator that takes decimal sizes. Call
// once, after the dialog is built and before it runs.
void accepter_tailles_decimales(QFontDialog& dialogue);

// The size the dialog's size box holds, or nothing when it holds no size.
std::optional<double> taille_du_dialogue(const QFontDialog& dialogue);

// The family's plain style of that slant and weight ("Book" of DejaVu Sans,
// "Regular" of Liberation Sans): of its styles that match, the one with the
// shortest name, so no "Condensed" or "Light" variant; empty when the family
// has none.
QString style_ordinaire(const QString& famille, bool italique, bool gras);

// Qt's dialog, given a font without a style name or a new family, picks a
// style of its own (the Oblique of DejaVu Sans, the Condensed Italic of
// DejaVu Serif), and keeps the preset's Bold in every family picked after
// it. The dialog opens on the plain style of `initial`'s slant and weight;
// each family picked afterwards starts on its plain style, or on the slant
// and weight of the style the user picked in an earlier family.
void garder_style_ordinaire(QFontDialog& dialogue, const QFont& initial);

// The font dialog as the layer shows it, built on `initial`: Qt's own
// dialog (the same on every desktop), decimal sizes, plain styles.
void preparer_dialogue_police(QFontDialog& dialogue, const QFont& initial);

}  // namespace platform::detail
