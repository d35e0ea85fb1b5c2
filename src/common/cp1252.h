#pragma once
// Windows-1252, the encoding of every engine string and every file.
// The tables are explicit so that case folding and conversions never depend
// on the locale of the machine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode code point of each byte. The five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value, as Windows does, so that all 256 bytes round-trip.
char32_t to_unicode(uint8_t byte);

// The byte of a code point, or nothing when Windows-1252 has no such character.
std::optional<uint8_t> from_unicode(char32_t cp);

// UTF-8 <-> Windows-1252. Characters with no byte become '?'.
std::string from_utf8(std::string_view utf8);
std::string to_utf8(std::string_view bytes);

// Case of one byte as the original's UCase/LCase under Windows-1252:
// a-z, the accented letters E0..FE (not F7), and š œ ž ÿ.
uint8_t upper(uint8_t c);
uint8_t lower(uint8_t c);
std::string upper(std::string_view s);
std::string lower(std::string_view s);

}  // namespace cp1252

// Folds the 21 accented capitals À Á Â Ä Ç È É Ê Ë Í Ì Ï Î Ò Ó Ô Ö Ù Ú Û Ü
// to A, C, E, I, O, U; every other byte is kept (Ã, Å, Ñ, Õ, Ý included).
std::string desaccentuer_majuscules(std::string_view texte);
