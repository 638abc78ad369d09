#include "ProjectFileTestSupport.h"

#include <QFile>
#include <vector>

// The sample projects are the writer's own output in the current layout:
// opening one and writing it again gives the same file (but for its date).
// The plant keeps the order of an older save, a fan behind its pumps: written
// again, its blocks come in the order of the systems tree.

namespace {

using ExamplesTest = ProjectFileFixture;

QStringList WithoutDate(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeIf(
        [](const QString& line) { return line.startsWith(QStringLiteral("DATE       : ")); });
    return lines;
}

// The file's header and its system blocks in the order `order` (0-based).
QStringList Reordered(const QString& text, const std::vector<int>& order) {
    const QString blockStart = QStringLiteral("[SYSTEM ITEM START]");
    const QStringList parts = text.split(blockStart);
    QString reordered = parts.front();
    for (int block : order)
        reordered += blockStart + parts[block + 1];
    return WithoutDate(reordered);
}

TEST_F(ExamplesTest, EachExampleIsWhatTheWriterWrites) {
    struct Example {
        const char* name;
        std::vector<int> treeOrder; // of the file's blocks
    };
    const Example examples[] = {{"fan.QORBEProj", {0}}, {"plant.QORBEProj", {0, 1, 4, 2, 3}}};
    for (const Example& example : examples) {
        const QString file =
            QStringLiteral(SOLVANE_EXAMPLES_DIR "/") + QString::fromLatin1(example.name);
        ASSERT_TRUE(context().commands().openProject(file, false))
            << example.name << ": " << lastMessage();
        QFile stored(file);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(WithoutDate(writtenText()),
                  Reordered(QString::fromLatin1(stored.readAll()), example.treeOrder))
            << example.name;
    }
    EXPECT_TRUE(context().document().isMultiSystem());
    EXPECT_EQ(context().document().SystemCount(), 5);
}

} // namespace
