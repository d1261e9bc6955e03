#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvane {

/// Numbers, vectors and structs of them.
template <typename T>
concept PlainBytes = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

/// Builds the binary form of a bundle or an asset. Texts and lists are preceded by their length.
class ByteWriter {
public:
    template <PlainBytes T>
    void Put(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void PutCount(size_t count) { Put(static_cast<uint32_t>(count)); }
    void PutText(std::string_view text) {
        PutCount(text.size());
        bytes += text;
    }
    template <PlainBytes T>
    void PutList(const std::vector<T>& list) {
        PutText({reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T)});
    }

    std::string bytes;
};

/// Reads what a `ByteWriter` wrote. Throws std::runtime_error instead of reading past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    template <PlainBytes T>
    T Get() {
        T value{};
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }
    uint32_t GetCount() { return Get<uint32_t>(); }
    std::string_view GetText() { return Take(GetCount()); }
    template <PlainBytes T>
    std::vector<T> GetList() {
        const std::string_view bytes = GetText();
        std::vector<T> list(bytes.size() / sizeof(T));
        if (!list.empty())
            std::memcpy(static_cast<void*>(list.data()), bytes.data(), list.size() * sizeof(T));
        return list;
    }
    std::string_view Take(size_t size) {
        if (size > rest_.size())
            throw std::runtime_error("the data is cut short");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

private:
    std::string_view rest_;
};

} // namespace Quorvane
