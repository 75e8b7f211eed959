#include "platform/memo.h"

#include "platform/typed_text.h"

#include <QKeyEvent>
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
    QPlainTextEdit::keyPressEvent(event);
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
