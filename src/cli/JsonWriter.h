#pragma once

// A small writer of compact JSON text to a stream, in chunks, so that a
// large document never sits whole in memory. Numbers are written as the
// shortest text that reads back to the same double; a number that is not
// finite is written as null.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out) : m_out(out) { m_text.reserve(kChunk + 4096); }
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

    void beforeValue();

    std::FILE* m_out;
    std::string m_text;
    std::vector<bool> m_hasElement; // per open container
    bool m_afterKey = false;
};
