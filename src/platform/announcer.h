// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QAccessibleEvent;

namespace ondalog {

// The one line an announcer shows a screen reader: a notification, named by its text.
class AnnouncementLine : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Tells a screen reader in words what has just changed away from the focus: a report
// added to the log, the band stepped by a key, a file saved. A sighted listener sees
// the change where it happens; a blind one hears this. It is a status bar of one
// point, painting nothing, holding one notification, which screen readers read out
// each time it shows anew (Orca without naming it, as for a status bar's).
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    // Says text now; an empty text says nothing.
    void say(const QString &text);
    // What was said last, empty before anything was.
    QString lastSaid() const;
    AnnouncementLine *line() const { return m_line; }

    // What is said also goes to a watcher while one is set, as the tests do: without a
    // screen reader the platform takes no event.
    static void setEventWatcher(std::function<void(QAccessibleEvent &)> watcher);

private:
    AnnouncementLine *m_line;
};

}  // namespace ondalog
