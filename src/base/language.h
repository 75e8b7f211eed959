// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ondalog {

// The two languages of the interface. Which one is current is decided by the main
// window's language buttons; it is never stored.
enum class Language { Polish, English };

// One text of the interface in both languages.
struct Bilingual {
    QString polish;
    QString english;

    const QString &in(Language language) const {
        return language == Language::Polish ? polish : english;
    }
};

// The title and text of one message box in both languages.
struct BilingualMessage {
    Bilingual title;
    Bilingual text;
};

// Title of the application: task bar, main window, and the box of errors that no
// handler catches.
inline const QString kApplicationTitle = QStringLiteral("Ondalog");

}  // namespace ondalog
