#pragma once
// What a test can read of a PDF file without a PDF library.
#include <string>

namespace fixtures {

// The number of page objects ("/Type /Page", not "/Type /Pages") in a PDF's bytes.
inline int pdf_pages(const std::string& pdf) {
  const std::string marque = "/Type /Page";
  int n = 0;
  for (size_t at = pdf.find(marque); at != std::string::npos; at = pdf.find(marque, at + 1)) {
    const size_t apres = at + marque.size();
    if (apres < pdf.size() && pdf[apres] != 's') ++n;
  }
  return n;
}

}  // namespace fixtures
