// libFuzzer target: arbitrary bytes as a file on disk, opened by the
// program's open command (the file read once, checked, loaded, the first
// system put into the editor) and calculated. No input may crash, hang or
// corrupt memory.

#include "FuzzProgramContext.h"
#include "shell_model/ProjectCommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir folder;
    static const QString fileName = folder.filePath(QStringLiteral("fuzz.QORBEProj"));
    ProgramContext& context = FuzzProgramContext();
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size))
            return 0;
    }
    if (context.commands().openProject(fileName, false))
        CalculateOpenProject(context);
    context.commands().closeProject();
    return 0;
}
