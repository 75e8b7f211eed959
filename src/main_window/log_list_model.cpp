#include "main_window/log_list_model.h"

namespace ondalog {

int LogListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LogListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_lines.at(index.row());
    return {};
}

void LogListModel::append(const QString &line) {
    const int row = int(m_lines.size());
    beginInsertRows({}, row, row);
    m_lines.append(line);
    endInsertRows();
}

void LogListModel::replace(QStringList lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

}  // namespace ondalog
