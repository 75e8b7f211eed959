// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"

#include <QTranslator>

namespace ondalog {

// Qt's own words (the Yes and No of its message boxes, its file dialogs, an edit box's
// menu) in the language of the interface rather than the system's: Qt's Polish
// translation while Polish is chosen, and none while English is, whose words are Qt's
// own. The program's own texts are never Qt's to translate.
class QtTranslation {
public:
    QtTranslation();
    ~QtTranslation();
    QtTranslation(const QtTranslation &) = delete;
    QtTranslation &operator=(const QtTranslation &) = delete;

    void follow(Language language);
    // Whether Qt's Polish translation was found: Debian's qt6-translations-l10n, or the
    // copy beside the program on Windows.
    bool hasPolish() const { return m_hasPolish; }

private:
    QTranslator m_polish;
    bool m_hasPolish = false;
    bool m_installed = false;
};

}  // namespace ondalog
