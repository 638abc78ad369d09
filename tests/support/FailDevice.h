#pragma once

// A device that takes the first `failAfter` bytes and refuses the rest, as a
// full disk or a lost network share would: put in front of a file, or on its
// own (then it keeps what it took), it lets a test fail a write at any byte
// without relying on file permissions, which do not stop root.

#include <QIODevice>
#include <algorithm>

class FailDevice final : public QIODevice {
public:
    // Writes through to `target` when one is given.
    explicit FailDevice(qint64 failAfter, QIODevice* target = nullptr)
        : m_failAfter(failAfter), m_target(target) {}

    // What a device without target took.
    const QByteArray& taken() const { return m_taken; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 room = m_failAfter - m_written;
        if (room <= 0) {
            setErrorString(QStringLiteral("No space left on the device"));
            return -1;
        }
        const qint64 count = std::min(size, room);
        if (m_target != nullptr && m_target->write(data, count) != count)
            return -1;
        if (m_target == nullptr)
            m_taken.append(data, count);
        m_written += count;
        return count;
    }

private:
    qint64 m_failAfter;
    qint64 m_written = 0;
    QIODevice* m_target;
    QByteArray m_taken;
};
