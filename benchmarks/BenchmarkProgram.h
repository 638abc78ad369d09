#pragma once

// A program context as the desktop program builds it, on a settings file in a
// temporary folder, with every message answered Ok, and "." and "," as the
// separators: what each benchmark of a window runs on.

#include "engine/QlxMessages.h"
#include "engine/QlxShared.h"
#include "shell_model/ProgramContext.h"

#include <QTemporaryDir>
#include <memory>

class SilentMessages final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind, const std::string&, TQlxMessageButtons) override {
        return TQlxMessageAnswer::Ok;
    }
    void Beep() override {}
};

struct BenchmarkProgram {
    BenchmarkProgram() {
        context = std::make_unique<ProgramContext>(
            messages,
            std::make_unique<SettingsStore>(
                SettingsStore::openFile(folder.filePath(QStringLiteral("s.ini"))), false));
        context->start();
        SetNumberSeparators(".", ",");
    }
    // Opens `file` (relative to the source folder) or ends the benchmark.
    void open(const QString& file) {
        if (!context->commands().openProject(file, false))
            qFatal("%s did not open: run from the source folder", qPrintable(file));
    }

    QTemporaryDir folder;
    SilentMessages messages;
    std::unique_ptr<ProgramContext> context;
};
