#include "log_model/log_model.h"

#include <algorithm>

namespace ondalog {

void LogModel::replaceRows(qsizetype first, qsizetype removed, const QStringList &inserted) {
    Q_ASSERT(first >= 0 && removed >= 0 && first + removed <= m_lines.size());
    const qsizetype common = std::min(removed, inserted.size());
    for (qsizetype i = 0; i < common; ++i)
        m_lines[first + i] = inserted[i];
    if (removed > common)
        m_lines.remove(first + common, removed - common);
    else if (inserted.size() > common)
        m_lines.insert(first + common, inserted.size() - common, QString());
    for (qsizetype i = common; i < inserted.size(); ++i)
        m_lines[first + i] = inserted[i];
    emit rowsReplaced(first, removed, inserted.size());
}

void LogModel::replaceAll(QStringList lines) {
    m_lines = std::move(lines);
    emit reset();
}

}  // namespace ondalog
