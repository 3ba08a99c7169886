/*
 * Builds a course in memory with pugixml and saves it as otazky.xml: a header with one test
 * element, then groups of questions, each question with three answers, all texts made of random
 * words from a fixed pool. A single mt19937 with a fixed seed drives every sentence, so the same
 * settings always give the same file. The question number runs across the whole course and decides
 * which questions get a picture; those numbers go back to the caller, who draws the pictures.
 */
#include "SyntetickyKurz.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <string>

#include "platform/XmlSoubor.h"

namespace kvizel {

namespace {

// Some words hold multibyte UTF-8 letters; sentences are byte strings built from them.
constexpr std::array kSlova{
    "vozidlo",    "brzda",      "kontrola", "technické",  "stanice",  "světlomet", "náprava",
    "pneumatika", "předpis",    "řidič",    "homologace", "emise",    "spojka",    "převodovka",
    "osvětlení",  "karoserie",  "nosnost",  "přípojné",   "výfukové", "plyny",     "zkouška",
    "měření",     "hodnota",    "podle",    "zákona",     "vyhlášky", "evidenční", "kontrolní",
    "zařízení",   "tlakový",    "vzduch",   "nebezpečné", "věci",     "ADR",       "cisterna",
    "účinnost",   "parkovací",  "provozní", "záznam",     "protokol", "závada",    "lehká",
    "vážná",      "nebezpečná", "technik",  "oprávnění",  "rozměry",  "hmotnost"};

// Word count is drawn from [odSlov, doSlov], each word uniformly from the pool; callers pass at
// least 2, so veta[0] exists. Only the first byte goes through toupper.
std::string Veta(std::mt19937& nahoda, int odSlov, int doSlov) {
  std::uniform_int_distribution<int> delka(odSlov, doSlov);
  std::uniform_int_distribution<size_t> slovo(0, kSlova.size() - 1);
  std::string veta;
  for (int i = delka(nahoda); i > 0; --i) {
    if (!veta.empty()) veta += ' ';
    veta += kSlova[slovo(nahoda)];
  }
  veta[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(veta[0])));
  return veta;
}

}  // namespace

bool ZapisSyntetickyKurz(const QString& adresar, const TSyntetickyKurz& kurz,
                         std::vector<QString>* obrazky, QString* chyba) {
  // Fixed seed: the same arguments always produce the same texts.
  std::mt19937 nahoda(2024);
  pugi::xml_document doc;
  PridejDeklaraci(doc);
  pugi::xml_node koren = doc.append_child("kurz");
  koren.append_attribute("nadpis") = "Syntetický kurz";
  koren.append_attribute("verze") = "2401010000";
  pugi::xml_node test = koren.append_child("test");
  test.append_attribute("dobaTestu") = 30;
  test.append_attribute("prospelProcent") = 80;

  pugi::xml_node skupiny = koren.append_child("skupinyOtazek");
  int poradi = 0;  // over the whole course: cislo and the picture rule
  for (int g = 0; g < kurz.Skupin; ++g) {
    pugi::xml_node s = skupiny.append_child("skupina");
    s.append_attribute("id") = g;
    s.append_attribute("popis") = (std::to_string(g + 1) + ". " + Veta(nahoda, 2, 6)).c_str();
    s.append_attribute("pocetOtazek") = kurz.OtazekVeSkupine;
    // A test draws at most 2 questions per group, fewer when the group is smaller; 0 questions
    // gives 0.
    s.append_attribute("otazekProTest") = std::min(kurz.OtazekVeSkupine, 2);
    for (int q = 0; q < kurz.OtazekVeSkupine; ++q) {
      ++poradi;
      const std::string cislo = std::to_string(poradi);
      // With ObrazekKazda 10 and 200 per group, questions 10, 20, … across the course get
      // pictures, e.g. group 1, id 9 has poradi 210. 0 turns pictures off and avoids a modulo by
      // zero.
      const bool obrazek = kurz.ObrazekKazda > 0 && poradi % kurz.ObrazekKazda == 0;
      pugi::xml_node o = s.append_child("otazka");
      // id restarts in every group, while cislo runs across the course.
      o.append_attribute("id") = q;
      o.append_attribute("cislo") = cislo.c_str();
      o.append_attribute("popis") = (Veta(nahoda, 8, 30) + "?").c_str();
      o.append_attribute("spravne") = 1;
      o.append_attribute("obrazek") = obrazek ? "1" : "";
      for (int a = 0; a < 3; ++a)
        o.append_child("odpoved").append_attribute("popis") = (Veta(nahoda, 3, 25) + ".").c_str();
      // obrazky may be null; the XML is written either way.
      if (obrazek && obrazky) obrazky->push_back(QString::fromStdString(cislo));
    }
  }
  return UlozXml(doc, adresar + QStringLiteral("otazky.xml"), chyba);
}

}  // namespace kvizel
