#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace ondalog {

// The log being built: one line of the future file per row, in file order, without
// the closing line.
class LogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QStringList &lines() const { return m_lines; }
    void append(const QString &line);
    void replace(QStringList lines);

private:
    QStringList m_lines;
};

}  // namespace ondalog
