#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Readers of the attachments file prilohy.xml: the list of attachments and one attachment's
// table. They run in worker jobs: no screen, no shared state, only the file.
namespace kvizel {

// Bounds that keep a broken or hostile file from taking the program's memory or time.
inline constexpr qint64 NejvetsiSouborPriloh = 32 * 1024 * 1024;  // bytes
inline constexpr int NejvicePriloh = 1000;                        // entries of the list
inline constexpr int NejviceSloupcu = 1000;
inline constexpr int NejviceRadku = 1000;
inline constexpr int NejviceBunek = 20000;         // columns x rows
inline constexpr int NejvetsiRozmerBunky = 10000;  // minW, minH, left and top are cut to this

// One entry of the attachment list; the screen keeps its box and label beside it.
struct TSeznamPriloh {
  int ID = 0;
  QString Popis;
  bool Vybrano = false;
};

struct TCteniSeznamuPriloh {
  // The file was read and has a prilohy element: the home-screen entry may be enabled.
  bool Uspech = false;
  QString Chyba;                       // Czech, why the file could not be read; empty on success
  std::vector<TSeznamPriloh> Polozky;  // file order
  int Preskoceno = 0;  // entries left out: id no integer or already listed, or over the limit
};

// Entries without an integer id, or with an id already listed, are skipped and the rest read,
// so every title shown belongs to the table that opens under it.
TCteniSeznamuPriloh NactiSeznamPriloh(const QString& cesta);
TCteniSeznamuPriloh NactiSeznamPrilohText(const QByteArray& obsah);

// The entry with the given id, or nullptr: the title of the selection is found by id, never
// by position.
const TSeznamPriloh* NajdiPrilohu(const std::vector<TSeznamPriloh>& seznam, int id);

// One grid position of a table, with the file's defaults.
struct TTabulka {
  double Left = 0, Top = 0;
  double Height = 0, Width = 0;
  double MinWidth = 0, MinHeight = 0;
  int SplitW = 0, SplitH = 0;  // already cut at the grid's edge, never negative
  bool CenterW = true, CenterH = true;
  std::uint32_t FColor = 0xFF000000u;  // ARGB
  std::uint32_t BColor = 0;            // ARGB, fully transparent
  QString Text;                        // converted by PrevedTextBunky
  bool Bold = false, Wrap = false, noFrame = false;
};

// One attachment's table as the file describes it, before measuring.
struct TPopisTabulky {
  int PocetSloupcu = 0;
  int PocetRadku = 0;
  int Left = 0, Top = 0;          // the table's left and top, also in cell 0,0
  std::vector<TTabulka> Tabulka;  // column by column: index = sloupec * PocetRadku + radek

  TTabulka& Bunka(int sloupec, int radek) {
    return Tabulka[static_cast<size_t>(sloupec) * static_cast<size_t>(PocetRadku) +
                   static_cast<size_t>(radek)];
  }
  const TTabulka& Bunka(int sloupec, int radek) const {
    return Tabulka[static_cast<size_t>(sloupec) * static_cast<size_t>(PocetRadku) +
                   static_cast<size_t>(radek)];
  }
};

struct TCteniTabulky {
  // False: the file could not be read, the table was not found or it is too large; Chyba
  // says so in Czech. A found table with no column or no row is a success with an empty grid.
  bool Uspech = false;
  QString Chyba;
  TPopisTabulky Popis;
};

TCteniTabulky NactiTabulku(const QString& cesta, int id);
TCteniTabulky NactiTabulkuText(const QByteArray& obsah, int id);

// Column and row of a cell's point text "sloupec,radek"; without a comma the whole text is
// the row. A part that is no integer gives 0.
struct TBod {
  int Sloupec = 0;
  int Radek = 0;
  bool operator==(const TBod&) const = default;
};
TBod RozdelBod(const QString& bod);

// Each broken bar (U+00A6) of a cell text becomes a line break.
QString PrevedTextBunky(const QString& text);

// An integer of a cell attribute: decimal with an optional sign, or hexadecimal after "$"
// (at most eight digits, so colours with alpha FF can be written as they are read).
std::optional<std::int32_t> CisloBunky(std::string_view text);

}  // namespace kvizel
