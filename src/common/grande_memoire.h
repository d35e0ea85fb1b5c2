#pragma once
// A page's pixels are tens of megabytes, and their buffers are fresh memory
// at each page: in pages of 4 KB the kernel's first touch of each page costs
// more than the work done on it. Advised before it is first written, such a
// buffer is given in huge pages where the kernel grants them (2 MB each),
// which makes filling it several times faster. The contents and the size are
// those of an ordinary buffer: only how the memory is mapped changes.
#include <cstddef>

// The huge-page advice for the whole 2 MB pages inside [debut, debut + taille);
// nothing for a smaller buffer, nothing where the system does not offer it.
void conseiller_grandes_pages(void* debut, std::size_t taille);

// Room for `taille` elements in `tampon` (a vector or a string, still empty),
// advised before the caller first writes it.
template <class Tampon>
void reserver_grandes_pages(Tampon& tampon, std::size_t taille) {
  tampon.reserve(taille);
  conseiller_grandes_pages(tampon.data(), taille * sizeof(typename Tampon::value_type));
}
