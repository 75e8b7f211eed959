// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/log_session.h"

namespace ondalog {

// Holds the log, its followers and the settings the windows share, and signals when they change.
// The setters of plain values return early on an equal value, so a slot that sets the same value
// again starts no loop. Each setter that signals stores the new value first, so a slot reading the
// session sees it.
LogSession::LogSession(QObject *parent) : QObject(parent) {}

// The history's commands hold the log; they go before it.
LogSession::~LogSession() { m_history.clear(); }

// Making it late misses nothing: it starts stale and reads the whole log at the first inRows().
AdifLineKinds &LogSession::adifLineKinds() {
    if (!m_adifLineKinds)
        m_adifLineKinds = new AdifLineKinds(m_log, this);
    return *m_adifLineKinds;
}

// The summary's pointer shares ownership of the whole CallData, so the country file lives as long
// as the summary holds it. Equal data is not filtered out: each call makes the summary count every
// line again.
void LogSession::setCallData(std::shared_ptr<const CallData> data) {
    m_callData = std::move(data);
    m_logCalls.setFollowing(m_callData && m_callData->calls);
    // The summary places the calls of the log in the country file's entities.
    m_summary.setCountries(m_callData && m_callData->countries
                               ? std::shared_ptr<const CountryFile>(m_callData, &*m_callData->countries)
                               : nullptr);
    emit callDataChanged();
}

void LogSession::setSwlCall(const QString &call) {
    if (call == m_swlCall)
        return;
    m_swlCall = call;
    emit swlCallChanged();
}

// Shares swlCallChanged() with setSwlCall(), so a slot has to read both the call and the lock.
void LogSession::setSwlCallLocked(bool locked) {
    if (locked == m_swlCallLocked)
        return;
    m_swlCallLocked = locked;
    emit swlCallChanged();
}

void LogSession::setHeaderWritten(bool written) {
    if (written == m_headerWritten)
        return;
    m_headerWritten = written;
    emit HeaderWrittenChanged(written);
}

void LogSession::setLogModified(bool modified) {
    if (modified == m_logModified)
        return;
    m_logModified = modified;
    emit LogModifiedChanged(modified);
}

void LogSession::setLanguage(Language language) {
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged(language);
}

}  // namespace ondalog
