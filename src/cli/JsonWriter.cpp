/*
 * Buffers compact JSON in a fixed array and writes it to the FILE in chunks. Every value or
 * container start goes through beforeValue. It flushes once kChunk bytes are used and writes a
 * comma unless the value follows a key or is the first in its container, which m_hasElement tracks
 * per open depth. Numbers are written with to_chars straight into the buffer, relying on the
 * kTokenRoom bytes kept past kChunk.
 */
#include "cli/JsonWriter.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

void JsonWriter::flush() {
    std::fwrite(m_buffer.data(), 1, m_used, m_out);
    m_used = 0;
}

// Copies up to the buffer's real end and flushes only once kChunk is reached. With m_used at
// 65530, a 100-byte text puts 70 bytes, flushes, then puts 30.
void JsonWriter::put(std::string_view text) {
    while (!text.empty()) {
        if (m_used >= kChunk)
            flush();
        const std::size_t n = std::min(text.size(), m_buffer.size() - m_used);
        std::memcpy(m_buffer.data() + m_used, text.data(), n);
        m_used += n;
        text.remove_prefix(n);
    }
}

// Every token starts here, so the buffer always has room for one token.
void JsonWriter::beforeValue() {
    // After this check m_used is below kChunk, so at least kTokenRoom bytes stay free for a number
    // written in place.
    if (m_used >= kChunk)
        flush();
    // The key already wrote its name, counted as the container's element, and a colon, so the
    // value after it gets no comma.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_depth > 0) {
        if (m_hasElement[m_depth - 1])
            put(',');
        m_hasElement[m_depth - 1] = true;
    }
}

void JsonWriter::beginObject() {
    assert(m_depth < kMaxDepth);
    beforeValue();
    put('{');
    m_hasElement[m_depth++] = false;
}

void JsonWriter::endObject() {
    put('}');
    --m_depth;
}

void JsonWriter::beginArray() {
    assert(m_depth < kMaxDepth);
    beforeValue();
    put('[');
    m_hasElement[m_depth++] = false;
}

void JsonWriter::endArray() {
    put(']');
    --m_depth;
}

// Writing the name through value(name) handles the comma and marks the element; m_afterKey makes
// the next value skip both.
void JsonWriter::key(std::string_view name) {
    value(name);
    put(':');
    m_afterKey = true;
}

void JsonWriter::value(double number) {
    beforeValue();
    if (!std::isfinite(number)) {
        put("null");
        return;
    }
    char* const begin = m_buffer.data() + m_used;
    // One byte less than kTokenRoom because beforeValue may have put a comma after its room check.
    char* const end = begin + kTokenRoom - 1;
    // Most results are whole numbers (zeros above all): their digits are the
    // shortest text too, and writing them as integers is much faster. A
    // negative zero keeps its sign through the general path.
    constexpr double kExactWhole = 1e15;
    // 1e15 is below 2^53, so every whole double in range converts exactly. 3.5 casts to 3,
    // compares unequal and takes the double path, which prints "3.5".
    if (number > -kExactWhole && number < kExactWhole) {
        const auto whole = static_cast<long long>(number);
        if (static_cast<double>(whole) == number && !(whole == 0 && std::signbit(number))) {
            m_used += std::to_chars(begin, end, whole).ptr - begin;
            return;
        }
    }
    m_used += std::to_chars(begin, end, number).ptr - begin;
}

void JsonWriter::value(long long number) {
    beforeValue();
    char* const begin = m_buffer.data() + m_used;
    m_used += std::to_chars(begin, begin + kTokenRoom - 1, number).ptr - begin;
}

void JsonWriter::value(bool flag) {
    beforeValue();
    put(flag ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::value(std::string_view text) {
    beforeValue();
    put('"');
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        put(text.substr(plainStart, i - plainStart));
        plainStart = i + 1;
        switch (c) {
        case '"':
            put("\\\"");
            break;
        case '\\':
            put("\\\\");
            break;
        case '\n':
            put("\\n");
            break;
        case '\r':
            put("\\r");
            break;
        case '\t':
            put("\\t");
            break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            put(escaped);
        }
        }
    }
    put(text.substr(plainStart));
    put('"');
}
