// KvizelSluzba: the course service of Kvizel. Answers the catalogue and new-version commands
// on POST /index.php and serves file lists and package files below /kvizel/download/.

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Certifikaty.h"

namespace fs = std::filesystem;
using namespace kvizel::sluzba;

namespace {

// Printed by --help; it also documents the failure kinds and the output lines other programs can
// wait for.
const char* const Napoveda = R"(Použití: KvizelSluzba --balicky ADRESÁŘ [volby]

Kurzová služba programu Kvizel. Odpovídá na příkazy KvizelKurzy a IsNewVersion
(POST /index.php, hlavička mobrekCmd) a vydává seznamy souborů a soubory balíčků
(GET /kvizel/download/<balíček>.ini a /kvizel/download/<balíček>/<soubor>).

Adresář balíčků obsahuje soubor sluzba.conf a podadresář pro každý balíček
(kt, kte, ktk, ktadr, prilohy). Seznamy souborů <balíček>.ini si služba píše sama
do adresáře balíčků při startu a při každém jejich vyžádání.

Volby:
  --balicky ADRESÁŘ     adresář balíčků (povinné)
  --adresa IP           adresa, na které služba naslouchá (výchozí 127.0.0.1)
  --port N              port (výchozí 8443; 0 = libovolný volný)
  --stav ADRESÁŘ        kde služba drží svou autoritu a certifikát
                        (výchozí <balíčky>-stav vedle adresáře balíčků)
  --ca-soubor SOUBOR    zapíše certifikát autority služby do SOUBORU
                        (např. sluzba-ca.pem v adresáři programu Kvizel)
  --nazev JMÉNO         další jméno nebo IP adresa serveru v certifikátu (opakovatelné)
  --http                bez TLS (jen za reverzní proxy na stejném stroji)
  --seznamy             jen zapíše seznamy souborů a skončí
  --selhani DRUH:N      n-tý soubor seznamu každého balíčku selže:
                        404 (odpověď 404), zastaveni (polovina těla, pak ticho),
                        preruseni (spojení ukončeno uprostřed těla),
                        zkraceni (hlavička slibuje celý soubor, přijde polovina)
  --zastavit-prikazy    na příkazy neodpovídá (zkouška časového limitu)
  --cizi-certifikat     předkládá certifikát od jiné autority
  --help                tato nápověda

Po startu vypíše na standardní výstup řádek "Naslouchám na <adresa>:<port>".
Každý požadavek zapíše jedním řádkem na standardní chybový výstup.
)";

// Only these directories are listed and served; requests for any other package are answered with
// 404.
const std::vector<std::string> ZnameBalicky = {"kt", "kte", "ktk", "ktadr", "prilohy"};
// "informace" is a catalogue section only: it is not served, and with verze = auto its directory
// usually does not exist, which gives version 0001010000.
const std::vector<std::string> PolozkyKatalogu = {"kt",    "kte",     "ktk",
                                                  "ktadr", "prilohy", "informace"};

struct TVolby {
  fs::path Balicky;
  std::string Adresa = "127.0.0.1";
  // 0 makes main bind with bind_to_any_port and report the chosen port.
  int Port = 8443;
  // Left empty by default; CtiVolby then derives it from Balicky.
  fs::path Stav;
  fs::path CaSoubor;
  std::vector<std::string> Nazvy;
  bool Http = false;
  bool JenSeznamy = false;
  std::string DruhSelhani;
  // 0 means no injected failure: PosliSoubor fails only the file whose 1-based list position
  // equals this number, and CtiVolby rejects values below 1.
  int SouborSelhani = 0;
  bool ZastavitPrikazy = false;
  bool CiziCertifikat = false;
};

using TSekce = std::map<std::string, std::string>;
using TKonfigurace = std::map<std::string, TSekce>;

std::string Orez(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  // A line of only whitespace becomes empty, so NactiKonfiguraci skips it.
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// [sekce] and klic = hodnota lines; # starts a comment line; \n in a value is a line break.
TKonfigurace NactiKonfiguraci(const fs::path& cesta) {
  TKonfigurace k;
  std::ifstream f(cesta);
  std::string radek, sekce;
  // A missing file gives an empty configuration, because the first getline already fails.
  while (std::getline(f, radek)) {
    radek = Orez(radek);
    if (radek.empty() || radek[0] == '#') continue;
    if (radek.front() == '[' && radek.back() == ']') {
      sekce = Orez(radek.substr(1, radek.size() - 2));
      // The section is created even without keys, so Katalog lists a bare [kt] header with all
      // default values.
      k[sekce];
      continue;
    }
    const auto rovno = radek.find('=');
    // Lines without "=" and keys before the first section header are ignored.
    if (rovno == std::string::npos || sekce.empty()) continue;
    std::string hodnota = Orez(radek.substr(rovno + 1));
    // Each literal backslash-n becomes CR LF, e.g. "a\nb" becomes "a", CR LF, "b"; advancing i by
    // 2 skips the inserted pair so it is not scanned again.
    for (size_t i = 0; (i = hodnota.find("\\n", i)) != std::string::npos;) {
      hodnota.replace(i, 2, "\r\n");
      i += 2;
    }
    // A key repeated in a section keeps its last value.
    k[sekce][Orez(radek.substr(0, rovno))] = hodnota;
  }
  return k;
}

bool SkrytyNeboDocasny(const fs::path& p) {
  const std::string jmeno = p.filename().string();
  // Names starting with '.' or ending in '~' are treated as hidden or as editor backups.
  return jmeno.empty() || jmeno[0] == '.' || jmeno.back() == '~';
}

// Every regular file below the package directory, relative, sorted.
std::vector<std::string> SouboryBalicku(const fs::path& adresar) {
  std::vector<std::string> soubory;
  std::error_code chyba;
  // A missing package directory gives an empty list instead of an error.
  if (!fs::is_directory(adresar, chyba)) return soubory;
  fs::recursive_directory_iterator it(adresar,
                                      fs::directory_options::follow_directory_symlink |
                                          fs::directory_options::skip_permission_denied,
                                      chyba);
  // Iteration stops at the first error and returns the files gathered up to then.
  for (; !chyba && it != fs::recursive_directory_iterator(); it.increment(chyba)) {
    if (SkrytyNeboDocasny(it->path())) {
      // A hidden directory's whole subtree is skipped, not just the directory entry.
      if (it->is_directory(chyba)) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(chyba)) {
      // generic_string uses '/' separators, the same form as the paths in download URLs.
      soubory.push_back(fs::relative(it->path(), adresar, chyba).generic_string());
    }
  }
  // Sorting keeps the list, and therefore the positions --selhani counts, the same between runs.
  std::sort(soubory.begin(), soubory.end());
  return soubory;
}

// Newest change of the package as yymmddhhnn (UTC): the version of "verze = auto".
std::string VerzeZeZmen(const fs::path& adresar) {
  fs::file_time_type nejnovejsi{};
  // An empty or missing package gets the same fixed version as an unset "verze".
  if (SouboryBalicku(adresar).empty()) return "0001010000";
  for (const auto& s : SouboryBalicku(adresar)) {
    std::error_code chyba;
    const auto cas = fs::last_write_time(adresar / s, chyba);
    // Files whose time cannot be read are left out instead of failing the whole version.
    if (!chyba) nejnovejsi = std::max(nejnovejsi, cas);
  }
  const auto sys = std::chrono::file_clock::to_sys(nejnovejsi);
  const std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[16];
  // Ten digits: two-digit year, month, day, hour and minute, all zero-padded, so versions compare
  // correctly as text.
  std::strftime(text, sizeof text, "%y%m%d%H%M", &tm);
  return text;
}

// Holds the options, the cached file lists per package and a stop flag; the lists and the flag
// each have their own mutex because request handlers run on several threads. sluzba.conf is read
// again for every command, so edits take effect without a restart.
class TSluzba {
 public:
  explicit TSluzba(TVolby volby) : fVolby(std::move(volby)) {}

  const TVolby& Volby() const { return fVolby; }

  TKonfigurace Konfigurace() const { return NactiKonfiguraci(fVolby.Balicky / "sluzba.conf"); }

  // Writes <balicek>.ini (CR LF lines) when its content changed; returns the list.
  std::vector<std::string> ZapisSeznam(const std::string& balicek) {
    // The lock keeps two requests from writing the same .tmp file at once and guards the cache
    // updated below.
    std::lock_guard zamek(fSeznamyZamek);
    std::vector<std::string> soubory = SouboryBalicku(fVolby.Balicky / balicek);
    std::string obsah;
    for (const auto& s : soubory) obsah += s + "\r\n";
    const fs::path cesta = fVolby.Balicky / (balicek + ".ini");
    std::ifstream stary(cesta, std::ios::binary);
    std::ostringstream staryObsah;
    staryObsah << stary.rdbuf();
    // The file is rewritten only when it is missing or its content changed, so an unchanged list
    // keeps its modification time.
    if (!stary || staryObsah.str() != obsah) {
      const fs::path docasny = cesta.string() + ".tmp";
      std::ofstream f(docasny, std::ios::binary | std::ios::trunc);
      f << obsah;
      f.close();
      std::error_code chyba;
      // A failed rename is ignored; the cached list is still updated below.
      fs::rename(docasny, cesta, chyba);
    }
    // This cache is what PoradiSouboru searches.
    fSeznamy[balicek] = soubory;
    return soubory;
  }

  void ZapisSeznamy() {
    for (const auto& b : ZnameBalicky) {
      // Packages without a directory are skipped and so get no list and no cache entry.
      if (fs::is_directory(fVolby.Balicky / b)) ZapisSeznam(b);
    }
  }

  // 1-based position of a file in its package's list, 0 if not listed.
  int PoradiSouboru(const std::string& balicek, const std::string& soubor) {
    // Only packages whose list was written since start are known; for others the result is 0,
    // which never matches a failure position.
    std::lock_guard zamek(fSeznamyZamek);
    auto it = fSeznamy.find(balicek);
    if (it == fSeznamy.end()) return 0;
    const auto pos = std::find(it->second.begin(), it->second.end(), soubor);
    return pos == it->second.end() ? 0 : int(pos - it->second.begin()) + 1;
  }

  std::string Katalog() {
    const TKonfigurace k = Konfigurace();
    std::string r = "<kurzy>\r\n";
    // Sections appear in PolozkyKatalogu order, and a section missing from sluzba.conf is left out
    // of the catalogue.
    for (const auto& polozka : PolozkyKatalogu) {
      const auto s = k.find(polozka);
      if (s == k.end()) continue;
      auto hodnota = [&](const char* klic, const std::string& vychozi) {
        const auto h = s->second.find(klic);
        return h == s->second.end() ? vychozi : h->second;
      };
      // Defaults when a key is missing: dostupny 1, soubor <section>.ini, verze 0001010000.
      std::string verze = hodnota("verze", "0001010000");
      if (verze == "auto") verze = VerzeZeZmen(fVolby.Balicky / polozka);
      // Values are inserted into the markup exactly as written in sluzba.conf.
      r += "<" + polozka + "><dostupny>" + hodnota("dostupny", "1") + "</dostupny><soubor>" +
           hodnota("soubor", polozka + ".ini") + "</soubor><verze>" + verze + "</verze></" +
           polozka + ">\r\n";
    }
    return r + "</kurzy>\r\n";
  }

  std::string NovaVerze(const std::string& appVer) {
    const TKonfigurace k = Konfigurace();
    TSekce s;
    // Without a [novaVerze] section, dostupna is "0" and all other fields are empty.
    if (auto it = k.find("novaVerze"); it != k.end()) s = it->second;
    std::string dostupna = s.count("dostupna") ? s["dostupna"] : "0";
    if (dostupna == "auto") {
      // Offered to every program whose version code is below the configured one.
      long kod = 0, app = 0;
      // stol throws on text that is not a number, which leaves the values already set: with kod =
      // 120, appVer "115" gives "1", and appVer "abc" leaves app at 0, which is below 120 and also
      // gives "1"; an unreadable kod stays 0 and always gives "0".
      try {
        kod = std::stol(s["kod"]);
        app = std::stol(appVer);
      } catch (...) {
      }
      dostupna = app < kod ? "1" : "0";
    }
    return "<novaVerze><verze>" + s["verze"] + "</verze><url>" + s["url"] + "</url><coNoveho>" +
           s["coNoveho"] + "</coNoveho><dostupna>" + dostupna + "</dostupna></novaVerze>\r\n";
  }

  // Held by stalled answers until the service stops.
  void CekejNaKonec() {
    std::unique_lock zamek(fKonecZamek);
    // Blocks the calling server thread until Ukonci sets the flag.
    fKonecCv.wait(zamek, [&] { return fKonec; });
  }
  void Ukonci() {
    {
      std::lock_guard zamek(fKonecZamek);
      // The flag is set under the lock before the notification, so a waiter that has not yet
      // started waiting still sees it.
      fKonec = true;
    }
    fKonecCv.notify_all();
  }

 private:
  TVolby fVolby;
  std::mutex fSeznamyZamek;
  std::map<std::string, std::vector<std::string>> fSeznamy;
  std::mutex fKonecZamek;
  std::condition_variable fKonecCv;
  bool fKonec = false;
};

bool ZnamyBalicek(const std::string& b) {
  return std::find(ZnameBalicky.begin(), ZnameBalicky.end(), b) != ZnameBalicky.end();
}

// Package paths come from the network: no absolute path, "..", backslash or NUL.
bool BezpecnaCesta(const std::string& cesta) {
  // The empty path and absolute paths are rejected first.
  if (cesta.empty() || cesta.front() == '/') return false;
  if (cesta.find('\\') != std::string::npos || cesta.find('\0') != std::string::npos) {
    return false;
  }
  std::stringstream s(cesta);
  std::string cast;
  // Each '/' segment is checked: an empty one rejects "a//b" and a trailing slash, and a leading
  // dot rejects "..", e.g. "kt/../x".
  while (std::getline(s, cast, '/')) {
    // Hidden names (the service's own state among them) are never served.
    if (cast.empty() || cast[0] == '.' || cast.back() == '~') return false;
  }
  return true;
}

std::optional<std::string> PrectiSoubor(const fs::path& cesta) {
  std::error_code chyba;
  // Directories and missing paths give nullopt, which the handler answers with 404.
  if (!fs::is_regular_file(cesta, chyba)) return std::nullopt;
  std::ifstream f(cesta, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void PosliSoubor(TSluzba& sluzba, const std::string& obsah, int poradi, httplib::Response& res) {
  const TVolby& v = sluzba.Volby();
  // poradi is the file's position from PoradiSouboru; 0 means the file is not in the list and
  // never fails.
  const bool selze = poradi > 0 && poradi == v.SouborSelhani;
  auto data = std::make_shared<std::string>(obsah);
  // For a 1001-byte file, polovina is 500 bytes; for files of 0 or 1 byte it is 0 and the
  // providers below send nothing.
  const size_t polovina = data->size() / 2;
  if (selze && v.DruhSelhani == "404") {
    res.status = 404;
    res.set_content("Soubor nenalezen\n", "text/plain; charset=utf-8");
  } else if (selze && v.DruhSelhani == "zastaveni") {
    // The header announces the whole size; the first call sends half, the next one blocks until
    // the service stops and then ends the answer. The shared data outlives this function because
    // the lambda holds a copy of the pointer.
    res.set_content_provider(
        data->size(), "application/octet-stream",
        [data, polovina, &sluzba](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset < polovina) {
            sink.write(data->data(), polovina);
            return true;
          }
          sluzba.CekejNaKonec();
          return false;
        });
  } else if (selze && v.DruhSelhani == "preruseni") {
    // Chunked: half goes out as one chunk, then returning false ends the answer without a final
    // chunk, so the client sees the body cut off.
    res.set_chunked_content_provider("application/octet-stream",
                                     [data, polovina](size_t offset, httplib::DataSink& sink) {
                                       if (offset == 0 && polovina > 0) {
                                         sink.write(data->data(), polovina);
                                         return true;
                                       }
                                       return false;
                                     });
  } else if (selze && v.DruhSelhani == "zkraceni") {
    // As with "zastaveni" the length of the whole file is announced, but the answer ends right
    // after the first half instead of waiting.
    res.set_content_provider(data->size(), "application/octet-stream",
                             [data, polovina](size_t offset, size_t, httplib::DataSink& sink) {
                               if (offset == 0 && polovina > 0) {
                                 sink.write(data->data(), polovina);
                                 return true;
                               }
                               return false;
                             });
  } else {
    res.set_content(*data, "application/octet-stream");
  }
}

void NastavObsluhu(httplib::Server& server, TSluzba& sluzba) {
  // A high limit lets one client fetch a whole package over one kept-alive connection.
  server.set_keep_alive_max_count(1000000);
  // Without TCP_NODELAY every answer waits for the client's delayed acknowledgement.
  server.set_socket_options([](socket_t sock) {
    httplib::default_socket_options(sock);
    const int ano = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &ano, sizeof ano);
  });
  server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char cas[32];
    std::strftime(cas, sizeof cas, "%Y-%m-%d %H:%M:%S", &tm);
    const std::string prikaz = req.get_header_value("mobrekCmd");
    // One line per request: local time, client address, method, path, status, body size and the
    // mobrekCmd value when present; answers sent through a content provider log size 0.
    std::fprintf(stderr, "%s %s %s %s %d %zu%s%s\n", cas, req.remote_addr.c_str(),
                 req.method.c_str(), req.path.c_str(), res.status, res.body.size(),
                 prikaz.empty() ? "" : " ", prikaz.c_str());
  });

  server.Post("/index.php", [&sluzba](const httplib::Request& req, httplib::Response& res) {
    // With --zastavit-prikazy every command waits here until the service stops, for testing client
    // timeouts.
    if (sluzba.Volby().ZastavitPrikazy) sluzba.CekejNaKonec();
    const std::string prikaz = req.get_header_value("mobrekCmd");
    if (prikaz == "KvizelKurzy") {
      res.set_content(sluzba.Katalog(), "text/html; charset=utf-8");
    } else if (prikaz == "IsNewVersion") {
      res.set_content(sluzba.NovaVerze(req.get_header_value("appVer")), "text/html; charset=utf-8");
    } else {
      res.status = 400;
      res.set_content("Neznámý příkaz\n", "text/plain; charset=utf-8");
    }
  });

  server.Get(
      R"(/kvizel/download/(.+))", [&sluzba](const httplib::Request& req, httplib::Response& res) {
        auto nenalezeno = [&res] {
          res.status = 404;
          res.set_content("Soubor nenalezen\n", "text/plain; charset=utf-8");
        };
        // The text matched by (.+) after /kvizel/download/.
        const std::string cesta = req.matches[1];
        if (!BezpecnaCesta(cesta)) return nenalezeno();
        const fs::path& koren = sluzba.Volby().Balicky;
        const auto lomitko = cesta.find('/');
        // A path of one segment may only be a list file, <package>.ini.
        if (lomitko == std::string::npos) {
          // <balicek>.ini, written afresh so it follows the package directory.
          const bool ini = cesta.size() > 4 && cesta.compare(cesta.size() - 4, 4, ".ini") == 0;
          // "kt.ini" gives package "kt"; any other single name gets 404.
          const std::string balicek = ini ? cesta.substr(0, cesta.size() - 4) : std::string();
          if (!ini || !ZnamyBalicek(balicek) || !fs::is_directory(koren / balicek)) {
            return nenalezeno();
          }
          // The list is written again before being sent, so it follows files added or removed
          // since start, and the cache used for failure positions stays current.
          sluzba.ZapisSeznam(balicek);
          if (auto obsah = PrectiSoubor(koren / cesta)) {
            return res.set_content(*obsah, "text/plain; charset=utf-8");
          }
          return nenalezeno();
        }
        const std::string balicek = cesta.substr(0, lomitko);
        const std::string soubor = cesta.substr(lomitko + 1);
        if (!ZnamyBalicek(balicek)) return nenalezeno();
        if (auto obsah = PrectiSoubor(koren / balicek / soubor)) {
          // Files of known packages are served even when they are not in the cached list; they get
          // position 0 and never fail.
          return PosliSoubor(sluzba, *obsah, sluzba.PoradiSouboru(balicek, soubor), res);
        }
        nenalezeno();
      });
}

bool CtiVolby(int argc, char** argv, TVolby& v, std::string& chyba) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as the option's value, or sets the error text and returns nullopt
    // when none is left.
    auto dalsi = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        chyba = "Volba " + a + " potřebuje hodnotu.";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (a == "--help" || a == "-h") {
      std::cout << Napoveda;
      // Exits at once, even if later options are invalid.
      std::exit(0);
    } else if (a == "--balicky") {
      auto h = dalsi();
      if (!h) return false;
      v.Balicky = *h;
    } else if (a == "--adresa") {
      auto h = dalsi();
      if (!h) return false;
      v.Adresa = *h;
    } else if (a == "--port") {
      auto h = dalsi();
      if (!h) return false;
      try {
        size_t konec = 0;
        v.Port = std::stoi(*h, &konec);
        // konec catches trailing text: "80x" is rejected, not read as 80.
        if (konec != h->size() || v.Port < 0 || v.Port > 65535) throw std::out_of_range("");
      } catch (...) {
        chyba = "Port musí být číslo 0 až 65535.";
        return false;
      }
    } else if (a == "--stav") {
      auto h = dalsi();
      if (!h) return false;
      v.Stav = *h;
    } else if (a == "--ca-soubor") {
      auto h = dalsi();
      if (!h) return false;
      v.CaSoubor = *h;
    } else if (a == "--nazev") {
      auto h = dalsi();
      if (!h) return false;
      v.Nazvy.push_back(*h);
    } else if (a == "--http") {
      v.Http = true;
    } else if (a == "--seznamy") {
      v.JenSeznamy = true;
    } else if (a == "--selhani") {
      auto h = dalsi();
      if (!h) return false;
      const auto dvojtecka = h->find(':');
      v.DruhSelhani = h->substr(0, dvojtecka);
      try {
        // "404:3" gives kind "404" and file 3; without a colon the number is 0, which the check
        // below rejects.
        v.SouborSelhani = dvojtecka == std::string::npos ? 0 : std::stoi(h->substr(dvojtecka + 1));
      } catch (...) {
        v.SouborSelhani = 0;
      }
      const bool znamy = v.DruhSelhani == "404" || v.DruhSelhani == "zastaveni" ||
                         v.DruhSelhani == "preruseni" || v.DruhSelhani == "zkraceni";
      if (!znamy || v.SouborSelhani < 1) {
        chyba = "Volba --selhani čeká DRUH:N, DRUH je 404, zastaveni, preruseni nebo zkraceni.";
        return false;
      }
    } else if (a == "--zastavit-prikazy") {
      v.ZastavitPrikazy = true;
    } else if (a == "--cizi-certifikat") {
      v.CiziCertifikat = true;
    } else {
      chyba = "Neznámá volba " + a + " (viz --help).";
      return false;
    }
  }
  if (v.Balicky.empty()) {
    chyba = "Chybí --balicky ADRESÁŘ (viz --help).";
    return false;
  }
  if (!fs::is_directory(v.Balicky)) {
    chyba = "Adresář balíčků " + v.Balicky.string() + " neexistuje.";
    return false;
  }
  // Beside the packages, never inside: a web server in front must not serve the keys.
  if (v.Stav.empty()) {
    // A trailing slash leaves no filename after normalising, so "/srv/kurzy/" is reduced to
    // "/srv/kurzy" and the state goes to "/srv/kurzy-stav".
    fs::path b = fs::absolute(v.Balicky).lexically_normal();
    if (!b.has_filename()) b = b.parent_path();
    v.Stav = b.parent_path() / (b.filename().string() + "-stav");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TVolby volby;
  std::string chyba;
  if (!CtiVolby(argc, argv, volby, chyba)) {
    std::cerr << "KvizelSluzba: " << chyba << "\n";
    return 2;
  }
  TSluzba sluzba(volby);
  // Lists are written before anything else, in --seznamy mode as well.
  sluzba.ZapisSeznamy();
  if (volby.JenSeznamy) return 0;

  // Signals are taken by one thread of our own, so the server stops cleanly.
  sigset_t signaly;
  sigemptyset(&signaly);
  sigaddset(&signaly, SIGINT);
  sigaddset(&signaly, SIGTERM);
  // Blocked here before any thread starts, so every thread inherits the mask and the signals reach
  // only the watcher's sigwait.
  pthread_sigmask(SIG_BLOCK, &signaly, nullptr);
  // Writing to a connection the client closed then fails with an error instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<httplib::Server> server;
  try {
    // Made in plain mode too: a web server in front uses the same certificate.
    TCertifikaty cert = PripravCertifikaty(volby.Stav, volby.Nazvy);
    if (!volby.CaSoubor.empty()) {
      const std::string pem = PemCertifikatu(cert.Autorita.Certifikat.get());
      const fs::path docasny = volby.CaSoubor.string() + ".tmp";
      std::ofstream f(docasny, std::ios::binary | std::ios::trunc);
      f << pem;
      f.close();
      std::error_code e;
      fs::rename(docasny, volby.CaSoubor, e);
      // The stream is checked after close, so a write failure is caught as well as a failed
      // rename.
      if (!f || e) throw std::runtime_error("Soubor " + volby.CaSoubor.string() + " nelze zapsat.");
    }
    if (volby.Http) {
      server = std::make_unique<httplib::Server>();
    } else {
      TIdentita identita =
          volby.CiziCertifikat ? CiziIdentita(volby.Nazvy) : std::move(cert.Server);
      server = std::make_unique<httplib::SSLServer>(identita.Certifikat.get(), identita.Klic.get());
    }
  } catch (const std::exception& e) {
    std::cerr << "KvizelSluzba: " << e.what() << "\n";
    return 1;
  }
  if (!server->is_valid()) {
    std::cerr << "KvizelSluzba: server nelze spustit (TLS).\n";
    return 1;
  }
  NastavObsluhu(*server, sluzba);
  // bind_to_any_port returns the chosen port or -1; a fixed port is reported as -1 when binding
  // fails.
  const int port = volby.Port == 0
                       ? server->bind_to_any_port(volby.Adresa)
                       : (server->bind_to_port(volby.Adresa, volby.Port) ? volby.Port : -1);
  if (port <= 0) {
    std::cerr << "KvizelSluzba: na " << volby.Adresa << ":" << volby.Port << " nelze naslouchat.\n";
    return 1;
  }
  // IPv6 addresses are put in brackets so the printed URL stays valid.
  const std::string host =
      volby.Adresa.find(':') != std::string::npos ? "[" + volby.Adresa + "]" : volby.Adresa;
  // std::endl flushes, so a parent process reading standard output sees the line at once.
  std::cout << "Naslouchám na " << (volby.Http ? "http" : "https") << "://" << host << ":" << port
            << std::endl;

  std::thread hlidac([&] {
    int signal = 0;
    sigwait(&signaly, &signal);
    sluzba.Ukonci();
    // Stalled answers are released first, then stop makes listen_after_bind return.
    server->stop();
  });
  server->listen_after_bind();
  // Releases waiting handlers also when listening ended without a signal.
  sluzba.Ukonci();
  // The watcher waits for a signal; after a failed listen it gets one of our own.
  pthread_kill(hlidac.native_handle(), SIGTERM);
  // The watcher must finish before the server and service it references go out of scope.
  hlidac.join();
  return 0;
}
