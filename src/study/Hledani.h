#pragma once

#include <QString>
#include <vector>

// Finding a question of the course by its number or by words of its text. Czech users often
// type without accents, so texts and queries are compared folded: lower case, accents off.
namespace kvizel {

// "Příčná Brzda" -> "pricna brzda".
QString SlozText(const QString& text);

struct TPolozkaHledani {
  int Skupina = 0;  // group id
  int Otazka = 0;   // the question's id within its group
  QString Cislo;
  QString Popis;
  QString Slozeno;  // number and text, folded
};

struct TVysledekHledani {
  std::vector<int> Nalezene;  // indexes into the index's entries, best first
  int Celkem = 0;             // matches, also those beyond the limit
};

class TIndexHledani {
 public:
  // Takes the entries and folds their texts.
  void Postav(std::vector<TPolozkaHledani> polozky);
  const std::vector<TPolozkaHledani>& Polozky() const { return polozky_; }
  const QString& NazevSkupiny(int id) const;
  void NastavSkupiny(std::vector<std::pair<int, QString>> skupiny) {
    skupiny_ = std::move(skupiny);
  }

  // Every word of the query must occur in the question's number or text. A question whose
  // number is the query comes first, then those whose number starts with it, then the rest in
  // course order. At most `limit` indexes.
  TVysledekHledani Hledej(const QString& dotaz, int limit = 200) const;

 private:
  std::vector<TPolozkaHledani> polozky_;
  std::vector<QString> cisla_;  // folded numbers
  std::vector<std::pair<int, QString>> skupiny_;
};

struct TNacteniIndexu {
  bool Uspech = false;
  QString Chyba;  // Czech, names the file
};

// Reads every question of the course's content file into the index. A question without a
// usable id is left out (learning could not open it).
TNacteniIndexu NactiIndexHledani(const QString& adresarKurzu, TIndexHledani& index,
                                 const QString& soubor = QStringLiteral("otazky"));

}  // namespace kvizel
