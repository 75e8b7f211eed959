// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ondalog {

// The file name a save proposes for an SWL call: letters A-Z in lower case, ".cbr"
// appended, every "/" and "\" replaced by "_".
QString proposedFileName(const QString &swlCall);

// The characters that separate folders in a path on this platform: the backslash
// (and the slash Qt also uses) on Windows, the slash elsewhere.
QString pathSeparators();

// The SWL call named by a log file's path: the part of the file name before the
// first ".cbr" (in any case), empty when there is none.
QString swlCallFromFileName(const QString &path, const QString &separators = pathSeparators());

}  // namespace ondalog
