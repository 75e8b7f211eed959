// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/language.h"
#include "adif/adif_export.h"

#include <QAbstractTableModel>

#include <functional>

namespace ondalog {

// The lines an ADIF export leaves out, for a view: the line's number in the log (from
// 1), why it is left out in the current language, and its text.
class UnreadableLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // lineText gives the text of a row of the log.
    UnreadableLinesModel(std::function<Language()> language, std::function<QString(qsizetype row)> lineText,
                         QObject *parent = nullptr);

    void setLines(QList<UnreadableLine> lines);
    const QList<UnreadableLine> &lines() const { return m_lines; }
    // The language changed: the reasons and the column titles read anew.
    void relabel();

    enum Column { LineNumber, Reason, Text, ColumnCount };

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::function<Language()> m_language;
    std::function<QString(qsizetype)> m_lineText;
    QList<UnreadableLine> m_lines;
};

}  // namespace ondalog
