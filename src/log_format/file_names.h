// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ondalog {

// The file name a save proposes for an SWL call: letters A-Z in lower case, every
// character Windows forbids in a file name (< > : " / \ | ? * and the control
// characters) replaced by "_", "_" after a name Windows keeps for a device (CON, PRN,
// AUX, NUL, COM1-9, LPT1-9), and the extension appended: ".cbr" for a log, ".adi" for
// its ADIF export. The same on every system, so that a log moved between systems
// keeps its name.
QString proposedFileName(const QString &swlCall, QStringView extension = u".cbr");

// The characters that separate folders in a path on this platform: the backslash
// (and the slash Qt also uses) on Windows, the slash elsewhere.
QString pathSeparators();

// The SWL call named by a log file's path: the part of the file name before the
// last ".cbr" (in any case), empty when there is none. A name proposed for a call
// gives back a call that proposes that name again.
QString swlCallFromFileName(const QString &path, const QString &separators = pathSeparators());

}  // namespace ondalog
