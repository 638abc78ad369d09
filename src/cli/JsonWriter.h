#pragma once

// A small writer of compact JSON text to a stream, in chunks, so that a
// large document never sits whole in memory. Numbers are written as the
// shortest text that reads back to the same double; a number that is not
// finite is written as null.

#include <array>
#include <cstdio>
#include <string_view>

class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out) : m_out(out) {}
    ~JsonWriter() { flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void value(double number);
    void value(long long number);
    void value(int number) { value(static_cast<long long>(number)); }
    void value(bool flag);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }

    // Writes what is buffered.
    void flush();

private:
    static constexpr std::size_t kChunk = 1 << 16;
    // Room for a number written straight into the buffer.
    static constexpr std::size_t kTokenRoom = 64;
    // The documents written nest a few levels deep; nesting deeper than this
    // is a programming error.
    static constexpr std::size_t kMaxDepth = 64;

    void beforeValue();
    void put(char c) {
        if (m_used == m_buffer.size())
            flush();
        m_buffer[m_used++] = c;
    }
    void put(std::string_view text);

    std::FILE* m_out;
    // Written straight into a fixed buffer: the document has hundreds of
    // thousands of numbers, and a growing string costs more than the digits.
    std::array<char, kChunk + kTokenRoom> m_buffer;
    std::size_t m_used = 0;
    std::array<bool, kMaxDepth> m_hasElement{}; // per open container
    std::size_t m_depth = 0;
    bool m_afterKey = false;
};
