#pragma once
// Test hooks of the settings rewrite.
#include <functional>

namespace ini::internal {

// Called once the new content is written into scrivok.tmp and before it
// replaces scrivok.ini (a test stands a crash there).
extern std::function<void()> avant_remplacement;

}  // namespace ini::internal
