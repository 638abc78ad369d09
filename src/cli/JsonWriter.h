#pragma once

// A small writer of compact JSON text. Numbers are written as the shortest
// text that reads back to the same double; a number that is not finite is
// written as null.

#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
public:
    JsonWriter() { m_text.reserve(1 << 20); }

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

    const std::string& text() const { return m_text; }

private:
    void beforeValue();

    std::string m_text;
    std::vector<bool> m_hasElement; // per open container
    bool m_afterKey = false;
};
