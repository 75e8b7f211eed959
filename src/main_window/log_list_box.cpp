#include "main_window/log_list_box.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace ondalog {

LogListBox::LogListBox(QWidget *parent) : QListView(parent) {
    setModel(&m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The lines are laid out in columns, so the font must be fixed-pitch.
    QFont font(QStringLiteral("Courier New"), 8);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(8);
    }
    setFont(font);
}

void LogListBox::selectLast() {
    if (m_model.lines().isEmpty())
        return;
    const QModelIndex last = m_model.index(int(m_model.lines().size()) - 1);
    setCurrentIndex(last);
    scrollTo(last);
}

int LogListBox::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

}  // namespace ondalog
