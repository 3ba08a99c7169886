/*
 * Sets Czech as the default locale, installs Qt's own Czech catalogues for qtbase and qtmultimedia
 * from Qt's translations directory, then puts a small translator on top. That translator supplies
 * a few printer dialog texts the catalogues lack.
 */
#include "platform/Preklady.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

namespace kvizel {

namespace {

// Texts of the printer dialog that Qt's Czech catalogue does not have.
class TDoplnekPrekladu : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // Answers only an exact match of context and source text. It ignores disambiguation and plural
  // count. An empty QString means "not mine", so Qt goes on to the next translator.
  QString translate(const char* kontext, const char* text, const char* /*rozliseni*/,
                    int /*n*/) const override {
    struct TPreklad {
      const char* Kontext;
      const char* Text;
      const char* Cesky;
    };
    static constexpr std::array<TPreklad, 5> preklady{{
        {"QPrintSettingsOutput", "Pages", "Stránky"},
        {"QPrintSettingsOutput", "Double Sided Printing", "Oboustranný tisk"},
        {"QPrintSettingsOutput", "Off", "Vypnuto"},
        {"QPrintSettingsOutput", "Long side binding", "Vazba na delší straně"},
        {"QPrintSettingsOutput", "Short side binding", "Vazba na kratší straně"},
    }};
    if (!kontext || !text) return {};
    for (const TPreklad& p : preklady)
      if (qstrcmp(p.Kontext, kontext) == 0 && qstrcmp(p.Text, text) == 0)
        return QString::fromUtf8(p.Cesky);
    return {};
  }
  // Reports itself as holding translations, since it has no loaded catalogue.
  bool isEmpty() const override { return false; }
};

}  // namespace

void NactiCeskePreklady(QCoreApplication& aplikace) {
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  const QString adresar = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* balik : {"qtbase", "qtmultimedia"}) {
    // Owned by the application, so a loaded catalogue lives as long as it does. A file that fails
    // to load is deleted at once.
    auto* preklad = new QTranslator(&aplikace);
    if (preklad->load(QLocale(QLocale::Czech), QString::fromLatin1(balik), QStringLiteral("_"),
                      adresar))
      QCoreApplication::installTranslator(preklad);
    else
      delete preklad;
  }
  // Installed last, so it is asked first; it answers only for the texts it has.
  QCoreApplication::installTranslator(new TDoplnekPrekladu(&aplikace));
}

}  // namespace kvizel
