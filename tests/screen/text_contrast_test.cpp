// SPDX-License-Identifier: GPL-3.0-or-later
// The SWL call's colour on the fields of light and dark desktops: navy where navy
// reads, else a blue that reads; and the WCAG figures it is chosen by.
#include "screen/text_contrast.h"

#include <gtest/gtest.h>

namespace ondalog {
namespace {

// Checks the contrast figures at known points, then the colour chosen for each background in a
// table. For every Field the colour must reach kReadableContrast, measured by the same
// contrastRatio the first test pins down. The row's flag then decides whether the colour must be
// kSwlCallNavy itself or another one with more blue than red or green.
TEST(Contrast, IsWcagsFigure) {
    EXPECT_NEAR(relativeLuminance(Qt::black), 0.0, 1e-9);
    EXPECT_NEAR(relativeLuminance(Qt::white), 1.0, 1e-9);
    // WCAG divides the lighter luminance plus 0.05 by the darker plus 0.05: 1.05 / 0.05 = 21.
    // Swapping the arguments must give 21 again, not 1/21.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(kSwlCallNavy, Qt::white), 16.0, 0.1);
}

struct Field {
    const char *desktop;
    QColor background;
    bool navy;  // navy itself reads there
};

class SwlCallColour : public ::testing::TestWithParam<Field> {};

TEST_P(SwlCallColour, ReadsOnTheField) {
    const Field field = GetParam();
    const QColor colour = swlCallColour(field.background);
    EXPECT_GE(contrastRatio(colour, field.background), kReadableContrast) << colour.name().toStdString();
    if (field.navy) {
        EXPECT_EQ(colour, kSwlCallNavy);
    } else {
        EXPECT_NE(colour, kSwlCallNavy);
        EXPECT_GT(colour.blue(), colour.red()) << "still a blue: " << colour.name().toStdString();
        EXPECT_GT(colour.blue(), colour.green()) << "still a blue: " << colour.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, SwlCallColour,
    ::testing::Values(Field{"white", Qt::white, true}, Field{"Windows", QColor(0xf0, 0xf0, 0xf0), true},
                      Field{"Breeze", QColor(0xfc, 0xfc, 0xfc), true},
                      Field{"light grey", QColor(0xc0, 0xc0, 0xc0), true},
                      Field{"mid grey", QColor(0x80, 0x80, 0x80), false},
                      Field{"dim grey", QColor(0x60, 0x60, 0x60), false},
                      Field{"Adwaita dark", QColor(0x2d, 0x2d, 0x2d), false},
                      Field{"Breeze Dark", QColor(0x1b, 0x1e, 0x20), false},
                      Field{"Fusion dark", QColor(0x2a, 0x2a, 0x2a), false},
                      Field{"dark navy", QColor(0x10, 0x10, 0x40), false},
                      Field{"black", Qt::black, false}),
    [](const ::testing::TestParamInfo<Field> &info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so "light
        // grey" becomes "light_grey". The names must also differ from one another.
        std::string name = info.param.desktop;
        for (char &c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

}  // namespace
}  // namespace ondalog
