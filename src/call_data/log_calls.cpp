// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/log_calls.h"

#include "log_model/row_table.h"
#include "call_data/call_sign.h"
#include "log_format/qso_columns.h"
#include "log_format/qso_fields.h"
#include "log_model/log_model.h"

namespace ondalog {

// Counts, for each call, the QSO lines that hold it, in all and by band, and keeps the counts in
// step with the log model. take() adds the calls of a line and returns a record of them; release()
// subtracts that record, so a replaced line can be undone without its old text. The number KeyIds
// gives a call is its index in m_lines and m_bandLines, so these are filled and cleared together.
// The assertion holds BandLines to the size of kBands, as one band index serves both.
static_assert(std::tuple_size_v<decltype(LogCalls::BandLines())> == kBands.size());

LogCalls::LogCalls(const LogModel &model, Following following, QObject *parent)
    : QObject(parent), m_model(model) {
    connect(&model, &LogModel::rowsReplaced, this, &LogCalls::rowsReplaced);
    connect(&model, &LogModel::reset, this, &LogCalls::reset);
    // Needed even when it starts at rest: m_texts must have its opening newline before anything
    // searches it.
    clear();
    setFollowing(following == Following::Now);
}

void LogCalls::setFollowing(bool following) {
    if (following == m_following)
        return;
    // Set before reset(), which would otherwise only clear and take up no lines.
    m_following = following;
    if (following)
        reset();
    else
        clear();
}

void LogCalls::clear() {
    m_rows = std::vector<RowCalls>();
    m_ids.clear();
    m_lines = {};
    m_bandLines = {};
    m_texts = QByteArray("\n");
}

int LogCalls::linesWith(QByteArrayView call) const {
    const int id = m_ids.find(call);
    return id < 0 ? 0 : m_lines[size_t(id)];
}

bool LogCalls::heardOn(QByteArrayView call, int band) const {
    const int id = m_ids.find(call);
    return id >= 0 && band >= 0 && band < int(kBands.size()) && m_bandLines[size_t(id)][size_t(band)] > 0;
}

void LogCalls::forEachContaining(QByteArrayView fragment,
                                 const std::function<void(QByteArrayView call)> &visit) const {
    forEachCallHolding(m_texts, fragment, [&](QByteArrayView call) {
        if (linesWith(call) > 0)  // not of a call whose lines have all gone
            visit(call);
    });
}

// Numbers are given out in sequence, so one equal to the size of m_lines is new, and each array
// and m_texts gain their entry for it here.
int LogCalls::numberOf(QByteArrayView call) {
    const int id = m_ids.idOf(call);
    if (id == int(m_lines.size())) {
        m_lines.push_back(0);
        m_bandLines.push_back({});
        m_texts.append(call).append('\n');
    }
    return id;
}

// Counts the calls of a line and their base calls, each once: a line of SP9XYZ and
// SP9XYZ/P holds SP9XYZ once.
LogCalls::RowCalls LogCalls::take(qsizetype row) {
    RowCalls calls;
    // line may be a view into text, so text has to live as long as line does.
    const QByteArray text = m_model.isWritable(row) ? QByteArray() : m_model.line(row).toUtf8();
    const QByteArrayView line = m_model.isWritable(row) ? m_model.lineBytes(row) : QByteArrayView(text);
    if (!line.startsWith("QSO:"))
        return calls;
    const QsoFieldSpans spans(line);
    calls.band = bandOfFrequencyField(spans.bytes(line, 0)).value_or(-1);
    size_t taken = 0;
    auto count = [&](QByteArrayView call) {
        // Each of the two stations adds at most its call and its base call, so the four places of
        // ids suffice.
        const qint32 id = numberOf(call);
        const auto end = calls.ids.begin() + qsizetype(taken);
        if (std::find(calls.ids.begin(), end, id) == end)
            calls.ids[taken++] = id;
    };
    for (int station = 0; station < 2; ++station) {
        const Field field = qsoCallField(line, spans, station);
        if (field.length == 0)
            continue;
        // In capitals in a buffer kept from line to line: a load takes no memory a call.
        m_capitals.resize(0);  // keeps its room
        appendInCapitals(m_capitals, line.sliced(field.at, field.length));
        count(m_capitals);
        // base is a view into m_capitals, which must stay unchanged until base is counted. A base
        // as long as the call is the call itself.
        const QByteArrayView base = callParts(m_capitals).base;
        if (base.size() != m_capitals.size() && !base.isEmpty())
            count(base);
    }
    for (const qint32 id : calls.ids) {
        if (id < 0)
            continue;
        ++m_lines[size_t(id)];
        if (calls.band >= 0)
            ++m_bandLines[size_t(id)][size_t(calls.band)];
    }
    return calls;
}

// Must mirror the counting in take() exactly. The call keeps its number and its text at a count of
// 0, ready for its return.
void LogCalls::release(const RowCalls &calls) {
    for (const qint32 id : calls.ids) {
        if (id < 0)
            continue;
        --m_lines[size_t(id)];
        if (calls.band >= 0)
            --m_bandLines[size_t(id)][size_t(calls.band)];
    }
}

void LogCalls::rowsReplaced(qsizetype first, qsizetype removed, qsizetype inserted) {
    if (!m_following)
        return;
    // The old records must be released before the splice removes them; take() then reads the new
    // lines from the model at their final rows.
    for (qsizetype r = first; r < first + removed; ++r)
        release(m_rows[size_t(r)]);
    spliceRows(m_rows, first, removed, inserted);
    for (qsizetype r = first; r < first + inserted; ++r)
        m_rows[size_t(r)] = take(r);
}

void LogCalls::reset() {
    clear();
    if (!m_following)
        return;
    const qsizetype n = m_model.count();
    reserveRows(m_rows, n);
    for (qsizetype r = 0; r < n; ++r)
        m_rows.push_back(take(r));
}

}  // namespace ondalog
