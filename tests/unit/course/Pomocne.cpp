/*
 * Gives each test its own temporary course directory, and reads, writes and checks files in it by
 * name. KopirujVzor fills the directory from a committed fixture course under KVIZEL_TEST_DATA.
 * Tests then hand Adresar or Cesta to the code under test.
 */
#include "Pomocne.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TDocasnyKurz::TDocasnyKurz() {
  EXPECT_TRUE(dir_.isValid());
}

void TDocasnyKurz::Zapis(const QString& jmeno, const QByteArray& obsah) const {
  QFile f(Cesta(jmeno));
  // A fatal ASSERT here ends only this helper, not the calling test, so a failed write still lets
  // the test go on and fail at its comparisons.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(obsah), obsah.size());
}

QByteArray TDocasnyKurz::Precti(const QString& jmeno) const {
  QFile f(Cesta(jmeno));
  // A missing or unreadable file reads as an empty array, so tests compare with QByteArray() to
  // check that a file is absent.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TDocasnyKurz::Existuje(const QString& jmeno) const {
  return QFile::exists(Cesta(jmeno));
}

void TDocasnyKurz::KopirujVzor(const QString& kurz) const {
  const QDir vzor(QStringLiteral(KVIZEL_TEST_DATA "/course/") + kurz);
  const QStringList soubory = vzor.entryList(QDir::Files);
  ASSERT_FALSE(soubory.isEmpty()) << vzor.path().toStdString();
  for (const QString& s : soubory) ASSERT_TRUE(QFile::copy(vzor.filePath(s), Cesta(s)));
}
