// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/editorinputs.h"

#include <QtTest>

// Checks how recordFromEditor turns form input into a TapeRecord. For a blank tape it drops
// sources, speed and quality but keeps condition and running time.
class TestEditorInputs : public QObject {
    Q_OBJECT
private slots:
    void recordFromEditorBlank();
};

void TestEditorInputs::recordFromEditorBlank()
{
    EditorInputs in;
    in.blank = true;
    in.sources[0] = in.sources[3] = true;
    in.condition = 2;
    in.runningTime = QStringLiteral("90 min");
    TapeRecord r = recordFromEditor(in);
    QCOMPARE(r.recordingSources, uint16_t(0));
    QCOMPARE(r.speed, int16_t(-1));
    QCOMPARE(r.audioQuality, int16_t(-1));
    QCOMPARE(r.tapeCondition, int16_t(2));
    QCOMPARE(r.runningTime, 90.0f);
    in.blank = false;
    in.sources[11] = true;
    // Source n becomes bit n: indexes 0, 3 and 11 give 1, 8 and 2048.
    QCOMPARE(recordFromEditor(in).recordingSources, uint16_t(1 + 8 + 2048));
}

QTEST_GUILESS_MAIN(TestEditorInputs)
#include "tst_editorinputs.moc"
