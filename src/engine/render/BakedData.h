#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Numbers and records of numbers.
template <class T>
concept PlainValue = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

/// Writes plain values and lists of them as they lie in memory, for data baked by the same build that reads it.
class BakedWriter {
public:
    template <PlainValue T>
    void Transfer(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }

    template <class T>
    void Transfer(const std::vector<T>& values) {
        Transfer(static_cast<uint32_t>(values.size()));
        for (const T& value : values) Transfer(value);
    }

    void Transfer(const std::string& text) {
        Transfer(static_cast<uint32_t>(text.size()));
        bytes += text;
    }

    std::string bytes;
};

/// Reads what a BakedWriter wrote, and throws if the data ends early.
class BakedReader {
public:
    explicit BakedReader(std::string_view data) : rest(data) {}

    template <PlainValue T>
    void Transfer(T& value) {
        std::memcpy(static_cast<void*>(&value), Take(sizeof(T)).data(), sizeof(T));
    }

    template <class T>
    void Transfer(std::vector<T>& values) {
        values.resize(Count());
        for (T& value : values) Transfer(value);
    }

    void Transfer(std::string& text) { text = Take(Count()); }

private:
    void Require(size_t size) const {
        if (size > rest.size()) throw std::runtime_error("the baked data is cut short");
    }

    size_t Count() {
        uint32_t count = 0;
        Transfer(count);
        Require(count);
        return count;
    }

    std::string_view Take(size_t size) {
        Require(size);
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    std::string_view rest;
};

/// The given values, one after the other.
template <class... Values>
std::string WriteBaked(const Values&... values) {
    BakedWriter writer;
    (writer.Transfer(values), ...);
    return std::move(writer.bytes);
}

template <class... Values>
void ReadBaked(std::string_view data, Values&... values) {
    BakedReader reader(data);
    (reader.Transfer(values), ...);
}
