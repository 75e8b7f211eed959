// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_colour.h"

#include <QEvent>
#include <QWidget>

namespace ondalog {
namespace {

class TextColourKeeper : public QObject {
public:
    TextColourKeeper(QWidget *widget, std::function<QColor(const QColor &)> colourFor)
        : QObject(widget), m_widget(widget), m_colourFor(std::move(colourFor)) {
        widget->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_widget && event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply() {
        const QPalette shown = m_widget->palette();
        // Only the text's colour is the widget's own; every other colour stays the
        // desktop's, so that the next theme reaches the field.
        QPalette own;
        own.setResolveMask(0);
        bool changed = false;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor wanted = m_colourFor(shown.color(group, QPalette::Base));
            own.setColor(group, QPalette::Text, wanted);
            changed = changed || shown.color(group, QPalette::Text) != wanted;
        }
        // Setting the palette changes it again: it is set only when a colour differs.
        if (changed)
            m_widget->setPalette(own);
    }

    QWidget *m_widget;
    std::function<QColor(const QColor &)> m_colourFor;
};

}  // namespace

void keepTextColour(QWidget *widget, std::function<QColor(const QColor &background)> colourFor) {
    new TextColourKeeper(widget, std::move(colourFor));
}

}  // namespace ondalog
