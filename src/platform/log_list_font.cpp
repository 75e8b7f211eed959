// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/log_list_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace ondalog {
namespace {

// Whether the font draws every character with the same advance, as the columns of the
// log need; judged by drawing, since fonts do not always declare it.
bool drawsFixedPitch(const QFont &font) {
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(u'M');
    return metrics.horizontalAdvance(u'i') == advance && metrics.horizontalAdvance(u' ') == advance &&
           metrics.horizontalAdvance(u'1') == advance;
}

QFont probeLogListFont() {
    QFont font(QStringLiteral("Courier New"), 8);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (drawsFixedPitch(font))
        return font;
    for (QFont fallback : {QFontDatabase::systemFont(QFontDatabase::FixedFont),
                           QFont(QStringLiteral("monospace"))}) {
        fallback.setPointSize(8);
        fallback.setStyleHint(QFont::TypeWriter);
        if (drawsFixedPitch(fallback))
            return fallback;
    }
    // A system whose font settings name no fixed-pitch font may still have one.
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family))
            continue;
        QFont installed(family, 8);
        installed.setStyleHint(QFont::TypeWriter);
        if (drawsFixedPitch(installed))
            return installed;
    }
    return font;
}

}  // namespace

// Courier New of 8 points where it exists, else the system's fixed-pitch font, else any
// installed fixed-pitch font. The
// fonts installed do not change while the program runs, so they are probed once.
QFont logListFont() {
    static const QFont font = probeLogListFont();
    return font;
}


}  // namespace ondalog
