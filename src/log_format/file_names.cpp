// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_format/file_names.h"

namespace ondalog {

QString proposedFileName(const QString &swlCall) {
    QString name = swlCall;
    for (QChar &c : name)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    name += u".cbr";
    // Every folder separator goes, so that the name never points into another folder.
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    return name;
}

QString pathSeparators() {
#ifdef Q_OS_WIN
    return QStringLiteral("\\/");
#else
    return QStringLiteral("/");
#endif
}

QString swlCallFromFileName(const QString &path, const QString &separators) {
    qsizetype start = 0;
    for (const QChar separator : separators)
        start = std::max(start, path.lastIndexOf(separator) + 1);
    const QStringView fileName = QStringView(path).mid(start);
    // In any case: file names on Windows and macOS ignore it, so a log saved as
    // "sp9xyz.cbr" may well come back as "SP9XYZ.CBR".
    const qsizetype extension = fileName.indexOf(QLatin1String(".cbr"), 0, Qt::CaseInsensitive);
    return extension < 0 ? QString() : fileName.left(extension).toString();
}

}  // namespace ondalog
