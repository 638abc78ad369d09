#pragma once

// A fixed-size array indexed from 1, as the energy model counts its flow
// points, flow-control cases, payback years, applications, parameters and
// slots: `a[1]` is the first element. Indexes are not checked here; every
// public operation that takes an index from a caller checks its range first.

#include <array>
#include <cstddef>

template <typename T, int N> class QlxOneBasedArray {
public:
    static constexpr int Size = N;

    constexpr T& operator[](int index) { return m_values[static_cast<std::size_t>(index - 1)]; }
    constexpr const T& operator[](int index) const {
        return m_values[static_cast<std::size_t>(index - 1)];
    }

    constexpr void Fill(const T& value) { m_values.fill(value); }

    constexpr auto begin() { return m_values.begin(); }
    constexpr auto end() { return m_values.end(); }
    constexpr auto begin() const { return m_values.begin(); }
    constexpr auto end() const { return m_values.end(); }

    friend constexpr bool operator==(const QlxOneBasedArray&, const QlxOneBasedArray&) = default;

    // Public so that fixed tables can be written as constexpr aggregates.
    std::array<T, N> m_values{};
};
