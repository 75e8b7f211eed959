// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessible_interfaces.h"

#include "header_dialog/tform2.h"
#include "main_window/log_list_accessible.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/announcer.h"
#include "platform/drop_down.h"
#include "platform/drop_down_accessible.h"

#include <QAccessible>

namespace ondalog {
namespace {

QAccessibleInterface *ownInterface(const QString &className, QObject *object) {
    // Asked for each class of the object's from the most derived one up; Qt's own
    // interfaces answer for the classes Qt knows.
    const auto is = [&className](const QMetaObject &meta) {
        return className == QLatin1String(meta.className());
    };
    if (is(TForm1::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (is(TForm2::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    if (is(DropDown::staticMetaObject))
        return new DropDownAccessible(static_cast<DropDown *>(object));
    if (is(Announcer::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    if (is(AnnouncementLine::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (is(LogListBox::staticMetaObject))
        return new LogListAccessible(static_cast<LogListBox *>(object));
    // The summary's charts are charts, not empty room; their figures are their
    // descriptions.
    if (className == u"QChartView")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() { QAccessible::installFactory(ownInterface); }

}  // namespace ondalog
