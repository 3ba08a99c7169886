#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A course directory of its own for each test, so that readers may move files aside and the
// writer may write without touching the committed fixtures.
class TDocasnyKurz {
 public:
  TDocasnyKurz();
  // Path ending with "/", as the readers take it.
  QString Adresar() const { return dir_.path() + QStringLiteral("/"); }
  QString Cesta(const QString& jmeno) const { return Adresar() + jmeno; }
  void Zapis(const QString& jmeno, const QByteArray& obsah) const;
  QByteArray Precti(const QString& jmeno) const;
  bool Existuje(const QString& jmeno) const;
  // Copies the fixture course tests/data/course/<kurz>/ into this directory.
  void KopirujVzor(const QString& kurz = QStringLiteral("kt")) const;

 private:
  QTemporaryDir dir_;
};
