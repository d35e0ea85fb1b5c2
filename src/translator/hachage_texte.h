#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// A hash for string-keyed tables that are searched with string_view keys
// (with std::equal_to<>), so that a lookup never builds a std::string.
struct Hachage_texte {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
