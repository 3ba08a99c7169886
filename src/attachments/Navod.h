#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

// Reader of the guide file navod.xml: the pages, each with its heading, text and picture.
namespace kvizel {

inline constexpr qint64 NejvetsiSouborNavodu = 4 * 1024 * 1024;  // bytes
inline constexpr int NejviceStranNavodu = 200;
// A guide picture larger than this on either side is not loaded (the page shows without it).
inline constexpr int NejvetsiStranaObrazkuNavodu = 4096;

struct TStrankaNavodu {
  int ID = 0;
  bool Obrazek = false;   // obrazek = 1
  QString Nadpis;         // the title as the file gives it
  QString Popis;          // converted by PrevedTextNavodu
  QString Hlavicka;       // title + " (n/N)"
  QString SouborObrazku;  // "navod_n.png", n from 1; empty without a picture
};

struct TCteniNavodu {
  // False: no page could be read at all (missing or malformed file, no stranky), or the
  // reading stopped at a page whose id or obrazek is no integer; the pages before it stay.
  bool Uspech = false;
  QString Chyba;  // Czech, empty on success
  std::vector<TStrankaNavodu> Stranky;
};

// The headings count the pages that were read, so "(n/N)" never promises a page that is not
// there.
TCteniNavodu NactiNavod(const QString& cesta);
TCteniNavodu NactiNavodText(const QByteArray& obsah);

// Each "#" becomes a line break (CR LF).
QString PrevedTextNavodu(const QString& text);

// "Nadpis (n/N)".
QString HlavickaStranky(const QString& nadpis, int cislo, int celkem);

// Whether a guide picture of this size may be loaded (both sides 1 to 4096).
bool ObrazekNavoduPripustny(QSize velikost);

}  // namespace kvizel
