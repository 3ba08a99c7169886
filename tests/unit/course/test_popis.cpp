#include <gtest/gtest.h>

#include <cstring>

#include "course/Popis.h"

using namespace kvizel;

namespace {

// A text as the reader makes it: UTF-8 in a block of its own that the text shares.
TPopis ZeSouboru(const char* utf8) {
  const std::shared_ptr<char[]> blok = std::make_shared<char[]>(std::strlen(utf8) + 1);
  std::strcpy(blok.get(), utf8);
  return TPopis::ZUtf8(std::shared_ptr<const char>(blok, blok.get()));
}

}  // namespace

// A text read from a file and one made in the program are the same text whichever way it came;
// only the memory it takes differs.
TEST(Popis, ZeSouboruAZProgramuJsouTentyzText) {
  struct {
    const char* utf8;
    qsizetype bajtu;
  } const pripady[] = {{"", 0}, {"Brzdy", 5}, {"Příčné vůle řízení", 26}, {"A < B & \"C\"", 11}};
  for (const auto& p : pripady) {
    const TPopis cteny = ZeSouboru(p.utf8);
    const TPopis vytvoreny = QString::fromUtf8(p.utf8);
    EXPECT_EQ(cteny.Text(), QString::fromUtf8(p.utf8)) << p.utf8;
    EXPECT_TRUE(cteny == vytvoreny) << p.utf8;
    EXPECT_EQ(cteny.isEmpty(), vytvoreny.isEmpty()) << p.utf8;
    EXPECT_EQ(cteny.Bajtu(), p.bajtu) << p.utf8;
    EXPECT_EQ(vytvoreny.Bajtu(), 2 * vytvoreny.Text().size()) << p.utf8;
  }
  EXPECT_FALSE(ZeSouboru("a") == TPopis(QStringLiteral("b")));
  EXPECT_TRUE(TPopis().isEmpty());
}

// A copy keeps the text's memory: records outlive the file they were read from.
TEST(Popis, KopieDrziPametTextu) {
  TPopis kopie;
  {
    const TPopis puvodni = ZeSouboru("Otázka 7");
    kopie = puvodni;
  }
  EXPECT_EQ(kopie.Text(), QStringLiteral("Otázka 7"));
}
