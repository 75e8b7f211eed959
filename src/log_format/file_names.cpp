// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/file_names.h"

#include <QDir>

namespace ondalog {
namespace {

// What Windows refuses in a file name: these characters and the control characters.
bool forbiddenInFileName(QChar c) {
    return c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c);
}

// The names Windows keeps for its devices. The superscript digits count as digits there.
bool isDeviceName(QStringView word) {
    static const QStringView kDevices[] = {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"};
    for (const QStringView device : kDevices)
        if (word.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    if (word.size() != 4)
        return false;
    const QStringView port = word.first(3);
    const QChar number = word[3];
    return (port.compare(u"COM", Qt::CaseInsensitive) == 0 ||
            port.compare(u"LPT", Qt::CaseInsensitive) == 0) &&
           ((number >= u'1' && number <= u'9') || QStringView(u"¹²³").contains(number));
}

}  // namespace

QString proposedFileName(const QString &swlCall, QStringView extension) {
    QString name = swlCall;
    for (QChar &c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
        else if (forbiddenInFileName(c))
            c = u'_';
    }
    // A device's name stays one with any extension after it ("con.cbr" is the
    // console), also with spaces after it; "_" after it makes it a file's name.
    const qsizetype dot = name.indexOf(u'.');
    QStringView word = QStringView(name).first(dot < 0 ? name.size() : dot);
    while (word.endsWith(u' '))
        word.chop(1);
    if (isDeviceName(word))
        name.insert(word.size(), u'_');
    // Ending in its extension, the name never ends in the dot or space Windows drops.
    name += extension;
    return name;
}

QString pathSeparators() {
    // Qt's own "/" everywhere, and the system's where it has another.
    return QDir::separator() == u'/' ? QStringLiteral("/") : QStringLiteral("/") + QDir::separator();
}

QString swlCallFromFileName(const QString &path, const QString &separators) {
    qsizetype start = 0;
    for (const QChar separator : separators)
        start = std::max(start, path.lastIndexOf(separator) + 1);
    const QStringView fileName = QStringView(path).mid(start);
    // In any case: file names on Windows and macOS ignore it, so a log saved as
    // "sp9xyz.cbr" may well come back as "SP9XYZ.CBR". The last ".cbr", so that a call
    // that holds one comes back whole from the name its save proposed.
    const qsizetype extension = fileName.lastIndexOf(QLatin1String(".cbr"), -1, Qt::CaseInsensitive);
    return extension < 0 ? QString() : fileName.left(extension).toString();
}

}  // namespace ondalog
