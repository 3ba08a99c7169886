#pragma once

#include <QLibrary>
#include <QString>

// The program's own plug-ins (the applause player) are loaded when first used, so the program
// starts without the libraries they pull in.
namespace kvizel {

// A function of the plug-in `modul` ("kvizel_prehravac"), looked for beside the program, in the
// installed plug-in folder and in the build tree, loaded once and kept. Null with a message in
// `chyba` when the plug-in or the function is missing.
QFunctionPointer FunkceModulu(const QString& modul, const char* funkce, QString* chyba = nullptr);

}  // namespace kvizel
