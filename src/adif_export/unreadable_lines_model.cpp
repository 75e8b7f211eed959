// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif_export/unreadable_lines_model.h"

#include "ui_text/adif_export_texts.h"

namespace ondalog {

UnreadableLinesModel::UnreadableLinesModel(std::function<Language()> language,
                                           std::function<QString(qsizetype)> lineText, QObject *parent)
    : QAbstractTableModel(parent), m_language(std::move(language)), m_lineText(std::move(lineText)) {}

void UnreadableLinesModel::setLines(QList<UnreadableLine> lines) {
    if (lines == m_lines) {
        // The same rows: a view keeps its place, and their texts may be new.
        if (!m_lines.isEmpty())
            emit dataChanged(index(0, Text), index(int(m_lines.size()) - 1, Text));
        return;
    }
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void UnreadableLinesModel::relabel() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_lines.isEmpty())
        emit dataChanged(index(0, Reason), index(int(m_lines.size()) - 1, Reason));
}

int UnreadableLinesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int UnreadableLinesModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant UnreadableLinesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size() || role != Qt::DisplayRole)
        return {};
    const UnreadableLine &line = m_lines[index.row()];
    switch (index.column()) {
    case LineNumber: return QString::number(line.row + 1);
    case Reason: return unreadableReasonText(line.reason, m_language());
    case Text: return m_lineText(line.row);
    default: return {};
    }
}

QVariant UnreadableLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const AdifExportCaptions &c = adifExportCaptions(m_language());
    switch (section) {
    case LineNumber: return c.lineColumn;
    case Reason: return c.reasonColumn;
    case Text: return c.textColumn;
    default: return {};
    }
}

}  // namespace ondalog
