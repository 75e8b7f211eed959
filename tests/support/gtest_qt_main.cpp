// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's main for core tests that need Qt's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
