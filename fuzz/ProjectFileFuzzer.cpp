// libFuzzer target: arbitrary bytes through the project file reader in check
// mode and, when check accepts them, in load mode followed by the calculation
// of every system, as opening a file in the program does. No input may crash,
// hang or corrupt memory.

#include "FuzzProgramContext.h"
#include "project/ProjectFileReader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramContext& context = FuzzProgramContext();
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProjectFileEnvironment environment = context.fileEnvironment();
    if (ReadProjectBytes(bytes, TProjectFileReadMode::Check, environment)) {
        context.setup().takeSettingsFromProject();
        if (ReadProjectBytes(bytes, TProjectFileReadMode::Load, environment)) {
            context.editor().showLoadedUtilityValues(context.document().customerInfo());
            CalculateOpenProject(context);
        }
    }
    CloseProject(context);
    return 0;
}
