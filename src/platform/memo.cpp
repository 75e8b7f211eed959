// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo.h"

#include "platform/typed_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

namespace ondalog {
namespace {

QString withoutControls(QString text) {
    text.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029);
    });
    return text;
}

}  // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void Memo::keyPressEvent(QKeyEvent *event) {
    if (isAltShortcut(event)) {
        event->ignore();
        return;
    }
    if (typesCharacters(event) && !fileCanHold(event->text())) {
        emit unwritableCharacterRefused();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent *event) {
    if (fileCanHold(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent writable(event->preeditString(), event->attributes());
    writable.setCommitString(withoutUnwritableCharacters(event->commitString()),
                             event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&writable);
    emit unwritableCharacterRefused();
}

void Memo::insertFromMimeData(const QMimeData *source) {
    if (!source || !source->hasText() || fileCanHold(source->text())) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData writable;
    writable.setText(withoutUnwritableCharacters(source->text()));
    QPlainTextEdit::insertFromMimeData(&writable);
    emit unwritableCharacterRefused();
}

QStringList Memo::displayedLines() {
    QTextDocument *doc = document();
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(doc->documentLayout());
    QStringList lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const bool last = !block.next().isValid();
        if (text.isEmpty()) {
            if (!last)
                lines << QString();
            continue;
        }
        if (layout)
            layout->ensureBlockLayout(block);
        const QTextLayout *textLayout = block.layout();
        if (!textLayout || textLayout->lineCount() == 0) {
            lines << withoutControls(text);
            continue;
        }
        for (int i = 0; i < textLayout->lineCount(); ++i) {
            const QTextLine line = textLayout->lineAt(i);
            lines << withoutControls(text.mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

}  // namespace ondalog
