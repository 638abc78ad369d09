#pragma once

// A program context as the desktop program builds it, on a settings file in
// a temporary folder (never the user's) and a recording message service, with
// "." and "," as the separators whatever the machine's locale.

#include "RecordingMessageService.h"
#include "engine/QlxShared.h"
#include "shell_model/ProgramContext.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ProgramContextFixture : public ::testing::Test {
protected:
    void SetUp() override { startProgram(); }

    // (Re)starts the program on the temporary settings file.
    void startProgram(bool readOnlyStore = false) {
        m_context.reset();
        m_context = std::make_unique<ProgramContext>(
            m_messages, std::make_unique<SettingsStore>(SettingsStore::openFile(settingsFile()),
                                                        readOnlyStore));
        ASSERT_TRUE(m_context->start());
        SetNumberSeparators(".", ",");
        m_context->editor().transferFields(FieldTransfer::ParameterToEdit);
        m_context->setup().loadAll();
        m_messages.clear();
    }

    QString settingsFile() const { return m_folder.filePath(QStringLiteral("settings.ini")); }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // The raw settings file, to look at or prepare what the store holds.
    std::unique_ptr<QSettings> rawSettings() const {
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    }
    void writeRawSettings(std::initializer_list<std::pair<const char*, const char*>> values) {
        auto raw = rawSettings();
        for (const auto& [key, value] : values)
            raw->setValue(QString::fromLatin1(key), QString::fromLatin1(value));
        raw->sync();
    }

    ProgramContext& context() { return *m_context; }
    RecordingMessageService& messages() { return m_messages; }

private:
    QTemporaryDir m_folder;
    RecordingMessageService m_messages;
    std::unique_ptr<ProgramContext> m_context;
};
