// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_data_loader.h"

#include <algorithm>

namespace ondalog {

CallDataLoader::CallDataLoader(CallDataPlaces places, QObject *parent)
    : QObject(parent), m_places(std::move(places)) {}

CallDataLoader::~CallDataLoader() {
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void CallDataLoader::load() {
    m_readWanted = true;
    startNext();
}

void CallDataLoader::import(const QStringList &files) {
    m_imports << files;
    startNext();
}

// One job at a time: the files chosen first, as their copies are read afterwards.
// Each job's end starts the next before it tells anyone, so that a box shown on
// what it gave never holds the next job back.
void CallDataLoader::startNext() {
    if (m_thread)
        return;
    if (!m_imports.isEmpty()) {
        const QStringList files = m_imports.takeFirst();
        m_importing = true;
        auto result = std::make_shared<QList<ImportedCallData>>();
        run([places = m_places, files, result] { *result = importCallData(files, places); },
            [this, result] {
                m_importing = false;
                if (std::any_of(result->begin(), result->end(), [](const ImportedCallData &file) {
                        return file.outcome == ImportedCallData::Outcome::Copied;
                    }))
                    m_readWanted = true;
                startNext();
                emit imported(*result);
            },
            QThread::InheritPriority);
        return;
    }
    if (!m_readWanted)
        return;
    m_readWanted = false;
    m_reading = true;
    auto result = std::make_shared<std::shared_ptr<const CallData>>();
    run([places = m_places, result] { *result = std::make_shared<const CallData>(readCallData(places)); },
        [this, result] {
            m_reading = false;
            m_data = *result;
            startNext();
            emit loaded(m_data);
        },
        // Below the window's own thread, so that a machine of one core draws the window first.
        QThread::LowPriority);
}

void CallDataLoader::run(std::function<void()> work, std::function<void()> done, QThread::Priority priority) {
    m_thread = QThread::create(std::move(work));
    // finished comes from the working thread; this runs on the window's.
    connect(m_thread, &QThread::finished, this, [this, done = std::move(done)] {
        const std::function<void()> finish = done;  // the connection goes with the thread
        m_thread->wait();  // finished comes just before the thread's last step
        delete m_thread;
        m_thread = nullptr;
        finish();
    });
    m_thread->start(priority);
}

}  // namespace ondalog
