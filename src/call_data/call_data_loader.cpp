// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/call_data_loader.h"

#include <QThread>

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
    if (m_thread) {
        m_loadAgain = true;
        return;
    }
    auto result = std::make_shared<std::shared_ptr<const CallData>>();
    m_thread = QThread::create([places = m_places, result] {
        *result = std::make_shared<const CallData>(readCallData(places));
    });
    // finished comes from the reading thread; this runs on the window's.
    connect(m_thread, &QThread::finished, this, [this, result] {
        m_thread->wait();  // finished comes just before the thread's last step
        delete m_thread;
        m_thread = nullptr;
        m_data = *result;
        emit loaded(m_data);
        if (m_loadAgain) {
            m_loadAgain = false;
            load();
        }
    });
    // Below the window's own thread, so that a machine of one core draws the window first.
    m_thread->start(QThread::LowPriority);
}

}  // namespace ondalog
