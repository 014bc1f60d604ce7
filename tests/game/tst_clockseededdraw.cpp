// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The real first-mover draw stays inside [0, 1) and starts a new sequence at every reseed.
#include <QtTest>

#include <array>

#include "game/ClockSeededDraw.h"

using namespace ternio;

namespace {

std::array<float, 8> DrawEight(ClockSeededDraw& draw) {
    std::array<float, 8> values{};
    for (float& value : values) {
        value = draw.NextUniform();
    }
    return values;
}

}  // namespace

class ClockSeededDrawTest : public QObject {
    Q_OBJECT

  private slots:
    void bitsMapIntoTheHalfOpenUnitInterval_data();
    void bitsMapIntoTheHalfOpenUnitInterval();
    void drawsCoverBothHalves();
    void reseedsInQuickSuccessionDiffer();
};

// All 32-bit inputs, the largest included, land below 1.
void ClockSeededDrawTest::bitsMapIntoTheHalfOpenUnitInterval_data() {
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("expected");
    QTest::newRow("zero") << quint32{0} << 0.0F;
    QTest::newRow("below the used bits") << quint32{0xFF} << 0.0F;
    QTest::newRow("one half") << quint32{0x80000000U} << 0.5F;
    QTest::newRow("largest") << quint32{0xFFFFFFFFU} << 1.0F - 1.0F / 16777216.0F;
}

void ClockSeededDrawTest::bitsMapIntoTheHalfOpenUnitInterval() {
    QFETCH(quint32, bits);
    QFETCH(float, expected);
    const float value = UniformFromBits(bits);
    QCOMPARE(value, expected);
    QVERIFY(value < 1.0F);
}

void ClockSeededDrawTest::drawsCoverBothHalves() {
    ClockSeededDraw draw;
    draw.Reseed();
    constexpr int kDraws = 10000;
    int lowerHalf = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float value = draw.NextUniform();
        QVERIFY(value >= 0.0F && value < 1.0F);
        lowerHalf += value < 0.5F ? 1 : 0;
    }
    // Ten standard deviations either side of one half.
    QVERIFY2(lowerHalf > 4500 && lowerHalf < 5500, qPrintable(QString::number(lowerHalf)));
}

// Two games started within the same millisecond still get different draws.
void ClockSeededDrawTest::reseedsInQuickSuccessionDiffer() {
    ClockSeededDraw first;
    ClockSeededDraw second;
    first.Reseed();
    second.Reseed();
    const auto a = DrawEight(first);
    const auto b = DrawEight(second);
    first.Reseed();
    const auto c = DrawEight(first);
    QVERIFY(a != b);
    QVERIFY(a != c);
    QVERIFY(b != c);
}

QTEST_GUILESS_MAIN(ClockSeededDrawTest)
#include "tst_clockseededdraw.moc"
