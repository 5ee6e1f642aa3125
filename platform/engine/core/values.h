// Counted values for property lists and notifications: string, integer, array and dictionary.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/object.h"

namespace engine {

class String : public Object {
public:
    explicit String(std::string text = {}) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }
    // The decimal number that the text starts with; 0 when there is none.
    int ToInt() const;

private:
    std::string m_text;
};

class Integer : public Object {
public:
    explicit Integer(int value) : m_value(value) {}

    int Value() const { return m_value; }

private:
    int m_value;
};

class Array : public Object {
public:
    std::size_t Size() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    const std::vector<Ref<Object>>& Items() const { return m_items; }

    // Null when the index is out of range or the item is no T.
    template <class T = Object>
    T* At(std::size_t index) const {
        return index < m_items.size() ? dynamic_cast<T*>(m_items[index].Get()) : nullptr;
    }

    void Add(Object* item) { Insert(m_items.size(), item); }
    // An index past the end appends; a null item is ignored.
    void Insert(std::size_t index, Object* item);
    void RemoveAt(std::size_t index);
    void Clear() { m_items.clear(); }

private:
    std::vector<Ref<Object>> m_items;
};

class Dictionary : public Object {
public:
    using Map = std::map<std::string, Ref<Object>, std::less<>>;

    std::size_t Size() const { return m_entries.size(); }
    const Map& Entries() const { return m_entries; }

    // Null when the key is missing or its value is no T.
    template <class T = Object>
    T* Find(std::string_view key) const {
        const auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }
    // The text of a String; empty for anything else.
    std::string GetString(std::string_view key) const;
    // The value of an Integer or of a decimal String; the fallback for anything else.
    int GetInt(std::string_view key, int fallback = 0) const;

    // A null value is ignored.
    void Set(std::string key, Object* value);
    void SetString(std::string key, std::string text);
    void SetInteger(std::string key, int value);
    void Remove(std::string_view key);
    void Clear() { m_entries.clear(); }

private:
    Map m_entries;
};

}  // namespace engine
