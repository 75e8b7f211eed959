// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QWidget>

#include <memory>

// A window rebuilt from the plain Qt widgets of another: the same kinds of controls
// at the same places, with the same texts, items and fonts, and none of the code
// behind them. Started in a process of its own, it tells what a window of those
// widgets costs Qt itself, so that the start-up of the real window can be set against
// it.
namespace ondalog::bench {

// The visible widgets of window, each as its nearest Qt class with what it shows.
QJsonObject describeWindow(const QWidget &window);

// A top-level window of plain Qt widgets built from a description.
std::unique_ptr<QWidget> buildPlainWindow(const QJsonObject &description);

}  // namespace ondalog::bench
