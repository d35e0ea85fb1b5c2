/*
 * Advises the kernel to back the inside of a buffer with huge pages.
 */
#include "common/grande_memoire.h"

#include <sys/mman.h>

#include <cstdint>

namespace {
constexpr std::uintptr_t kGrandePage = std::uintptr_t{2} << 20;
}

void conseiller_grandes_pages(void* debut, std::size_t taille) {
#ifdef MADV_HUGEPAGE
  const auto a = reinterpret_cast<std::uintptr_t>(debut);
  // The start rounds up and the end down: 6 MB from address 3 MB gives 4 to 8 MB.
  const std::uintptr_t premier = (a + kGrandePage - 1) & ~(kGrandePage - 1);
  const std::uintptr_t fin = (a + taille) & ~(kGrandePage - 1);
  // A refusal only leaves the ordinary pages.
  if (fin > premier) madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_HUGEPAGE);
#else
  (void)debut;
  (void)taille;
#endif
}
