#include "JsonWriter.h"

#include <charconv>
#include <cmath>

void JsonWriter::flush() {
    std::fwrite(m_text.data(), 1, m_text.size(), m_out);
    m_text.clear();
}

void JsonWriter::beforeValue() {
    if (m_text.size() > kChunk)
        flush();
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasElement.empty()) {
        if (m_hasElement.back())
            m_text += ',';
        m_hasElement.back() = true;
    }
}

void JsonWriter::beginObject() {
    beforeValue();
    m_text += '{';
    m_hasElement.push_back(false);
}

void JsonWriter::endObject() {
    m_text += '}';
    m_hasElement.pop_back();
}

void JsonWriter::beginArray() {
    beforeValue();
    m_text += '[';
    m_hasElement.push_back(false);
}

void JsonWriter::endArray() {
    m_text += ']';
    m_hasElement.pop_back();
}

void JsonWriter::key(std::string_view name) {
    value(name);
    m_text += ':';
    m_afterKey = true;
}

void JsonWriter::value(double number) {
    beforeValue();
    if (!std::isfinite(number)) {
        m_text += "null";
        return;
    }
    char buffer[32];
    // Most results are whole numbers (zeros above all): their digits are the
    // shortest text too, and writing them as integers is much faster.
    constexpr double kExactWhole = 1e15;
    const bool negativeZero = number == 0 && std::signbit(number);
    if (std::fabs(number) < kExactWhole && number == std::trunc(number) && !negativeZero) {
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(number));
        m_text.append(buffer, result.ptr);
        return;
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_text.append(buffer, result.ptr);
}

void JsonWriter::value(long long number) {
    beforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_text.append(buffer, result.ptr);
}

void JsonWriter::value(bool flag) {
    beforeValue();
    m_text += flag ? "true" : "false";
}

void JsonWriter::value(std::string_view text) {
    beforeValue();
    m_text += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            m_text += "\\\"";
            break;
        case '\\':
            m_text += "\\\\";
            break;
        case '\n':
            m_text += "\\n";
            break;
        case '\r':
            m_text += "\\r";
            break;
        case '\t':
            m_text += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                m_text += escaped;
            } else {
                m_text += c;
            }
        }
    }
    m_text += '"';
}
