/*
 * Reads and writes the two hand-off keys of the settings store, syncing around each step so that
 * each process sees the other's writes.
 */
#include "shell_model/FileHandOff.h"

#include "settings/SettingsStore.h"

namespace {

const QString kActive = QStringLiteral("OpenFile/Active");
const QString kFileName = QStringLiteral("OpenFile/FileName");

// Only the first character counts: "1" or "1x" is a request, while an empty value or "0" is not.
bool IsRequest(const QString& active) {
    return active.startsWith(QLatin1Char('1'));
}

} // namespace

bool FileHandOff::request(const QString& fileName) {
    m_store.writeText(kFileName, fileName);
    // Both sync results are kept, so the request succeeds only when the name and the flag both
    // reached the file.
    const bool nameWritten = m_store.sync();
    // An empty name writes Active "0", which withdraws a request that is still waiting.
    m_store.writeText(kActive, fileName.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    return m_store.sync() && nameWritten;
}

std::optional<QString> FileHandOff::pendingFileName() {
    // The other process wrote to the file: read it again.
    m_store.sync();
    if (!IsRequest(m_store.readText(kActive, {})))
        return std::nullopt;
    return m_store.readText(kFileName, {});
}

std::optional<QString> FileHandOff::take() {
    m_store.sync();
    const QString active = m_store.readText(kActive, {});
    // The flag is cleared and synced before the name is read, the order the hand-off relies on;
    // the value read earlier still decides the result.
    m_store.writeText(kActive, QStringLiteral("0"));
    m_store.sync();
    const QString fileName = m_store.readText(kFileName, {});
    if (!IsRequest(active))
        return std::nullopt;
    return fileName;
}
