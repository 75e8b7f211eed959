#include "log_format/file_names.h"

namespace ondalog {

QString proposedFileName(const QString &swlCall) {
    QString name = swlCall;
    for (QChar &c : name)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    name += u".cbr";
    if (const qsizetype slash = name.indexOf(u'/'); slash >= 0)
        name[slash] = u'_';
    if (const qsizetype backslash = name.indexOf(u'\\'); backslash >= 0)
        name[backslash] = u'_';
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
    const qsizetype extension = fileName.indexOf(u".cbr");
    return extension < 0 ? QString() : fileName.left(extension).toString();
}

}  // namespace ondalog
