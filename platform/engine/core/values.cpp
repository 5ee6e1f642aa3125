/*
 * Reads and edits the counted containers, with null items kept out at each way in, so what is
 * stored can be used unchecked.
 */
#include "platform/engine/core/values.h"

#include <algorithm>

#include "common/numbers.h"

namespace engine {

int String::ToInt() const {
    return common::LeadingNumber<int>(m_text);
}

void Array::Insert(std::size_t index, Object* item) {
    if (!item) return;
    // With three items, index 10 is brought down to 3 and appends; Add relies on this path too.
    m_items.emplace(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())), item);
}

void Array::RemoveAt(std::size_t index) {
    if (index < m_items.size()) m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string Dictionary::GetString(std::string_view key) const {
    const auto* text = Find<String>(key);
    return text ? text->Text() : std::string();
}

int Dictionary::GetInt(std::string_view key, int fallback) const {
    if (const auto* number = Find<Integer>(key)) return number->Value();
    // A String without a leading number gives 0 here, not the fallback: "abc" with fallback 5
    // gives 0.
    if (const auto* text = Find<String>(key)) return text->ToInt();
    return fallback;
}

void Dictionary::Set(std::string key, Object* value) {
    if (value) m_entries.insert_or_assign(std::move(key), value);
}

void Dictionary::SetString(std::string key, std::string text) {
    m_entries.insert_or_assign(std::move(key), new String(std::move(text)));
}

void Dictionary::SetInteger(std::string key, int value) {
    m_entries.insert_or_assign(std::move(key), new Integer(value));
}

void Dictionary::Remove(std::string_view key) {
    // The map finds by string_view without building a string, and the iterator then erases without
    // a second search.
    if (const auto found = m_entries.find(key); found != m_entries.end()) m_entries.erase(found);
}

}  // namespace engine
