#pragma once
// The fixture of a test that reads pages through the real windows: the
// program started in a folder of its own, the font of the pages learnt and
// its pieces taught as a user does, and everything closed after.
#include <gtest/gtest.h>

#include "e2e/donnees.h"

namespace e2e {

class Programme_appris : public ::testing::Test {
 protected:
  void SetUp() override {
    f = demarrer_et_apprendre(police_apprise(), dossier.dossier().path()).f;
    ASSERT_NE(f, nullptr) << "the memory never finished loading";
  }
  void TearDown() override { fermer_programme(); }

  Dossier_programme dossier;
  OCR* f = nullptr;
};

}  // namespace e2e
