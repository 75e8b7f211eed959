// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_window.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <functional>
#include <map>

namespace ondalog::bench {
namespace {

// The first class of the widget's ancestry that is Qt's own.
QString qtClassOf(const QWidget &w) {
    const QMetaObject *meta = w.metaObject();
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return meta ? QString::fromLatin1(meta->className()) : QStringLiteral("QWidget");
}

// Plain containers hold controls of their own; every other widget is taken whole.
bool holdsControls(const QString &qtClass) {
    return qtClass == u"QWidget" || qtClass == u"QGroupBox" || qtClass == u"QFrame";
}

QJsonArray describeChildren(const QWidget &parent) {
    QJsonArray children;
    for (const QWidget *w : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w->isHidden())
            continue;
        const QString qtClass = qtClassOf(*w);
        QJsonObject d{{"class", qtClass},
                      {"x", w->x()}, {"y", w->y()}, {"width", w->width()}, {"height", w->height()}};
        if (w->testAttribute(Qt::WA_SetFont))
            d["font"] = w->font().toString();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            d["text"] = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            d["text"] = button->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            d["text"] = group->title();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            d["text"] = edit->text();
        else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w))
            d["text"] = memo->toPlainText();
        else if (const auto *rich = qobject_cast<const QTextEdit *>(w))
            d["text"] = rich->toPlainText();
        if (const auto *box = qobject_cast<const QComboBox *>(w)) {
            QJsonArray items;
            for (int i = 0; i < box->count(); ++i)
                items.append(box->itemText(i));
            d["items"] = items;
            d["editable"] = box->isEditable();
            d["text"] = box->currentText();
        }
        if (holdsControls(qtClass))
            d["children"] = describeChildren(*w);
        children.append(d);
    }
    return children;
}

QWidget *plainWidget(const QJsonObject &d, QWidget *parent) {
    const QString qtClass = d["class"].toString();
    const QString text = d["text"].toString();
    QWidget *w;
    if (qtClass == u"QLabel") {
        w = new QLabel(text, parent);
    } else if (qtClass == u"QPushButton") {
        w = new QPushButton(text, parent);
    } else if (qtClass == u"QRadioButton") {
        w = new QRadioButton(text, parent);
    } else if (qtClass == u"QCheckBox") {
        w = new QCheckBox(text, parent);
    } else if (qtClass == u"QGroupBox") {
        w = new QGroupBox(text, parent);
    } else if (qtClass == u"QLineEdit") {
        w = new QLineEdit(text, parent);
    } else if (qtClass == u"QPlainTextEdit") {
        w = new QPlainTextEdit(text, parent);
    } else if (qtClass == u"QTextEdit") {
        w = new QTextEdit(text, parent);
    } else if (qtClass == u"QComboBox") {
        auto *box = new QComboBox(parent);
        box->setEditable(d["editable"].toBool());
        for (const QJsonValue item : d["items"].toArray())
            box->addItem(item.toString());
        box->setCurrentText(text);
        w = box;
    } else if (qtClass == u"QAbstractScrollArea") {
        w = new QAbstractScrollArea(parent);
    } else {
        w = new QWidget(parent);
    }
    if (d.contains("font")) {
        QFont font;
        font.fromString(d["font"].toString());
        w->setFont(font);
    }
    w->setGeometry(d["x"].toInt(), d["y"].toInt(), d["width"].toInt(), d["height"].toInt());
    for (const QJsonValue child : d["children"].toArray())
        plainWidget(child.toObject(), w);
    return w;
}

}  // namespace

QJsonObject describeWindow(const QWidget &window) {
    return {{"title", window.windowTitle()},
            {"font", window.font().toString()},
            {"width", window.width()},
            {"height", window.height()},
            {"children", describeChildren(window)}};
}

std::unique_ptr<QWidget> buildPlainWindow(const QJsonObject &description) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(description["title"].toString());
    QFont font;
    font.fromString(description["font"].toString());
    window->setFont(font);
    window->resize(description["width"].toInt(), description["height"].toInt());
    for (const QJsonValue child : description["children"].toArray())
        plainWidget(child.toObject(), window.get());
    return window;
}

}  // namespace ondalog::bench
