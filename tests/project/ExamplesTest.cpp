#include "ProjectFileTestSupport.h"

#include <QFile>

// The sample projects are the writer's own output in the current layout:
// opening one and writing it again gives the same file (but for its date).

namespace {

using ExamplesTest = ProjectFileFixture;

QStringList WithoutDate(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeIf(
        [](const QString& line) { return line.startsWith(QStringLiteral("DATE       : ")); });
    return lines;
}

TEST_F(ExamplesTest, EachExampleIsWhatTheWriterWrites) {
    for (const char* name : {"fan.QORBEProj", "plant.QORBEProj"}) {
        const QString file = QStringLiteral(SOLVANE_EXAMPLES_DIR "/") + QString::fromLatin1(name);
        ASSERT_TRUE(context().commands().openProject(file, false)) << name << ": " << lastMessage();
        QFile stored(file);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(WithoutDate(writtenText()), WithoutDate(QString::fromLatin1(stored.readAll())))
            << name;
    }
    EXPECT_TRUE(context().document().isMultiSystem());
    EXPECT_EQ(context().document().SystemCount(), 5);
}

} // namespace
