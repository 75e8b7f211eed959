// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/call_data.h"
#include "call_data/call_data_import.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

namespace ondalog {

// Reads the call list and the country file on a thread of its own, so that the first
// window never waits for them: loaded comes once they are read. Files the listener
// chooses to load are read, checked and copied on the same thread, one job at a time,
// so that the window answers while a large one is read.
class CallDataLoader : public QObject {
    Q_OBJECT
public:
    explicit CallDataLoader(CallDataPlaces places, QObject *parent = nullptr);
    // Waits for a job still running.
    ~CallDataLoader() override;

    const CallDataPlaces &places() const { return m_places; }
    // Starts a read; one asked for while another runs follows it.
    void load();
    bool isLoading() const { return m_reading || m_readWanted; }
    // What the last read gave; null before the first has ended.
    std::shared_ptr<const CallData> data() const { return m_data; }

    // Copies the files into the listener's data folder as importCallData does, then
    // reads the call data again when any was copied; imported tells what each gave.
    void import(const QStringList &files);
    bool isImporting() const { return m_importing || !m_imports.isEmpty(); }

signals:
    void loaded(std::shared_ptr<const CallData> data);
    void imported(const QList<ImportedCallData> &files);

private:
    void startNext();
    // Runs work on a thread of its own, then done on the window's thread.
    void run(std::function<void()> work, std::function<void()> done, QThread::Priority priority);

    CallDataPlaces m_places;
    QThread *m_thread = nullptr;
    bool m_readWanted = false;
    bool m_reading = false;
    QList<QStringList> m_imports;
    bool m_importing = false;
    std::shared_ptr<const CallData> m_data;
};

}  // namespace ondalog
