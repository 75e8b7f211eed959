// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "call_data/call_data.h"

#include <QObject>

#include <memory>

class QThread;

namespace ondalog {

// Reads the call list and the country file on a thread of its own, so that the first
// window never waits for them: loaded comes once they are read.
class CallDataLoader : public QObject {
    Q_OBJECT
public:
    explicit CallDataLoader(CallDataPlaces places, QObject *parent = nullptr);
    // Waits for a read still running.
    ~CallDataLoader() override;

    const CallDataPlaces &places() const { return m_places; }
    // Starts a read; one asked for while another runs follows it.
    void load();
    bool isLoading() const { return m_thread != nullptr; }
    // What the last read gave; null before the first has ended.
    std::shared_ptr<const CallData> data() const { return m_data; }

signals:
    void loaded(std::shared_ptr<const CallData> data);

private:
    CallDataPlaces m_places;
    QThread *m_thread = nullptr;
    bool m_loadAgain = false;
    std::shared_ptr<const CallData> m_data;
};

}  // namespace ondalog
