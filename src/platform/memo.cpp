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
    // Only the plain text of a paste or drop comes in, passed on in data of our own.
    // The text control would otherwise read the source's formats itself: it takes a
    // first format of Markdown as formatting, and it takes the first of no formats at
    // all, which is what an empty clipboard offers, and crashes.
    if (!source || !source->hasText())
        return;
    const QString text = source->text();
    const QString kept = withoutUnwritableCharacters(text);
    if (!kept.isEmpty()) {
        QMimeData writable;
        writable.setText(kept);
        QPlainTextEdit::insertFromMimeData(&writable);
    }
    if (kept.size() != text.size())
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
