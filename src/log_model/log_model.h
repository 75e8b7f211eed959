#pragma once

#include <QObject>
#include <QStringList>

namespace ondalog {

// The log being built: the lines of the future file in order, without the closing
// line. Every change goes through replaceRows, so a listener (the log list, the
// recovery journal, the log check) follows the log by one signal.
class LogModel : public QObject {
    Q_OBJECT
public:
    explicit LogModel(QObject *parent = nullptr) : QObject(parent) {}

    qsizetype count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    QString line(qsizetype row) const { return m_lines.at(row); }
    QStringList lines() const { return m_lines; }
    QStringList lines(qsizetype first, qsizetype n) const { return m_lines.mid(first, n); }

    // The rows [first, first + removed) give way to inserted. first may equal count().
    void replaceRows(qsizetype first, qsizetype removed, const QStringList &inserted);

    void append(const QString &line) { replaceRows(count(), 0, {line}); }
    void appendLines(const QStringList &lines) { replaceRows(count(), 0, lines); }
    void insertLine(qsizetype row, const QString &line) { replaceRows(row, 0, {line}); }
    void replaceLine(qsizetype row, const QString &line) { replaceRows(row, 1, {line}); }
    void removeLine(qsizetype row) { replaceRows(row, 1, {}); }

    // Replaces every line at once, as a load does.
    void replaceAll(QStringList lines);

signals:
    // After rows [first, first + removed) were replaced by inserted rows from first on.
    void rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted);
    // After every line was replaced.
    void reset();

private:
    QStringList m_lines;
};

}  // namespace ondalog
