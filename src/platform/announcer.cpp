// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.h"

#include <QAccessible>

namespace ondalog {
namespace {

std::function<void(QAccessibleEvent &)> &eventWatcher() {
    static std::function<void(QAccessibleEvent &)> watcher;
    return watcher;
}

}  // namespace

void Announcer::setEventWatcher(std::function<void(QAccessibleEvent &)> watcher) {
    eventWatcher() = std::move(watcher);
}

Announcer::Announcer(QWidget *window) : QWidget(window), m_line(new AnnouncementLine(this)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A point in the window's corner, painting nothing.
    setGeometry(0, 0, 1, 1);
    m_line->setGeometry(0, 0, 1, 1);
}

void Announcer::say(const QString &text) {
    if (text.isEmpty())
        return;
    m_line->setAccessibleName(text);
    // Shown anew: the event a screen reader reads a notification on.
    QAccessibleEvent shown(m_line, QAccessible::ObjectShow);
    if (eventWatcher())
        eventWatcher()(shown);
    QAccessible::updateAccessibility(&shown);
}

QString Announcer::lastSaid() const { return m_line->accessibleName(); }

}  // namespace ondalog
