#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "course/Model.h"

// Readers of a course's content file (otazky.xml) and of its wrong-answer file
// (otazky_err.xml). They run in worker jobs: no screen, no shared state, only files.
// `adresarKurzu` is the program directory + the course directory, ending with "/".
namespace kvizel {

// One group as the content file lists it, with its count from the wrong-answer file.
struct TSkupinaVSouboru {
  int ID = 0;
  QString Popis;
  int PocetOtazek = 0;
  int OtazekTestu = 0;
  int PocetChyb = 0;
};

struct THlavickaKurzu {
  bool Uspech = false;
  QString Chyba;         // Czech, names the file and what is wrong; empty on success
  QString Upozorneni;    // for a toast: the wrong-answer file was damaged and moved aside
  bool Nacteno = false;  // the content file was parsed (so Nadpis and Verze are valid)
  QString Nadpis;        // root @nadpis ("" when absent)
  QString Verze;         // root @verze
  int DobaTestu = 0;
  int ProspelProcent = 0;
  std::vector<TSkupinaVSouboru> Skupiny;  // groups read before a failure stay here
  int CelkemOtazekTestu = 0;              // sum of otazekProTest
};

// Reads soubor + ".xml" and, when present, soubor + "_err.xml" for the groups' counts of wrong
// answers (a missing or broken wrong-answer file gives 0 everywhere).
THlavickaKurzu NactiHlavickuKurzu(const QString& adresarKurzu,
                                  const QString& soubor = QStringLiteral("otazky"));

// One question as the file holds it, answers not yet shuffled.
struct TOtazkaVSouboru {
  QString Cislo;
  TPopis Popis;
  int CisloObrazku = -1;
  std::array<TPopis, 3> Odpovedi;  // file order, the first is correct; missing -> ""
};

struct TOtazkySkupiny {
  bool Uspech = false;
  QString Chyba;
  QString Upozorneni;  // for a toast: the wrong-answer file was damaged and moved aside
  std::vector<TOtazkaVSouboru> Otazky;  // questions read before a failure stay
};

// All questions of group `skupina` in file order or, with `jenChybne`, only those recorded in
// the wrong-answer file for that group (exact match of cislo). A group missing from the content
// file, or without an entry in the wrong-answer file, gives no questions; a missing or broken
// wrong-answer file with `jenChybne` is a failure.
TOtazkySkupiny NactiOtazkySkupiny(const QString& adresarKurzu, int skupina, bool jenChybne,
                                  const QString& soubor = QStringLiteral("otazky"));

// A large group is read in two parts at once; a smaller one in a single part.
inline constexpr size_t MinimumCasti = 2000;

struct TVolbyZaznamu {
  // How many questions the group's header promises (0: not known): their records are then
  // made while the file is parsed.
  size_t Ocekavano = 0;
  // Work of the caller's own for the second thread while the file is read and parsed; it is
  // to end soon after `dost` is set. What it leaves undone is no failure.
  std::function<void(const std::atomic<bool>& dost)> BehemCteni;
  // For a question with a picture: the file name of a picture that exists but cannot be shown,
  // empty otherwise. Called from two threads at once.
  std::function<QString(const QString& cislo)> VadnyObrazek;
  // How many questions are read so far; on the calling thread, some twenty times for a large
  // group and once at the end.
  std::function<void(size_t hotovo)> Postup;
};

struct TZaznamySkupiny {
  bool Uspech = false;
  QString Chyba;
  QString Upozorneni;            // for a toast: the wrong-answer file was damaged and moved aside
  std::vector<TOtazka> Otazky;   // the learning records in file order; none on failure
  QStringList VadneObrazky;      // file names, in question order; such questions show none
  std::shared_ptr<void> Zbytek;  // the parsed file: large, to be freed where no one waits
};

// The questions NactiOtazkySkupiny reads, made into learning records (answers placed at
// random, marked as wrong answers with `jenChybne`). A malformed question fails the whole
// group with the message NactiOtazkySkupiny gives for it.
TZaznamySkupiny NactiZaznamySkupiny(const QString& adresarKurzu, int skupina, bool jenChybne,
                                    const TVolbyZaznamu& volby,
                                    const QString& soubor = QStringLiteral("otazky"));

struct TOtazkyTestu {
  bool Uspech = false;
  QString Chyba;
  std::vector<TOtazkaVSouboru> Otazky;
};

// The drawn questions in the order drawn. A pair that is not in the file, or whose question
// cannot be read, is left out; only a missing or broken file is a failure.
TOtazkyTestu NactiVybraneOtazky(const QString& adresarKurzu,
                                const std::vector<TVybranaOtazka>& vybrane,
                                const QString& soubor = QStringLiteral("otazky"));

// The picture file of a question, or empty when cislo is empty or could name a file outside
// the course directory ("/", "\\", "..", NUL), or when the file is a link leading out of it.
// The same path from the name alone, without looking at the disk: empty for a cislo that is no
// plain file name. A link found there needs CestaObrazku's check.
QString CestaObrazkuBezKontroly(const QString& adresarKurzu, const QString& cislo);
QString CestaObrazku(const QString& adresarKurzu, const QString& cislo);

}  // namespace kvizel
