// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

#include <QString>

#include <optional>

class QWidget;

namespace ondalog {

class Dialogs;
class FileDialog;
class LogSession;

// The Save dialog for a file written beside the log (an export, a picture): the name
// proposed from the SWL call with the extension given, in the folder used last, and the
// question before a file that exists is replaced, whose No shows the dialog again. The
// path chosen, or nothing when the listener gave up.
std::optional<QString> chooseFileToWrite(const LogSession &session, Dialogs &dialogs, FileDialog &dialog,
                                         QWidget *parent,
                                         QStringView extension, const Bilingual &filter);

}  // namespace ondalog
