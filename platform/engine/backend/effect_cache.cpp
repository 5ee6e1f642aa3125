/*
 * Keeps chunks in a list ordered by use: finding one moves it to the front, and adding one puts it
 * there and then trims from the back. The byte count must follow each chunk added or erased, or
 * the budget goes wrong.
 */
#include "platform/engine/backend/effect_cache.h"

#include <algorithm>

namespace engine {

EffectCache::EffectCache(std::size_t budget, IsSounding isSounding)
    : m_budget(budget), m_isSounding(std::move(isSounding)) {}

Mix_Chunk* EffectCache::Find(const std::string& name) {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    if (found == m_entries.end()) return nullptr;
    m_entries.splice(m_entries.begin(), m_entries, found);
    return found->chunk.get();
}

Mix_Chunk* EffectCache::Add(const std::string& name, Chunk chunk) {
    m_bytes += chunk->alen;
    m_entries.push_front({name, std::move(chunk)});
    Trim();
    return m_entries.front().chunk.get();
}

void EffectCache::Clear() {
    m_entries.clear();
    m_bytes = 0;
}

// The newest stays even when it alone is over the budget: it is about to sound.
void EffectCache::Trim() {
    // Needs a list that is not empty, which Add ensures. `older` is taken before erasing
    // invalidates `entry`.
    for (auto entry = std::prev(m_entries.end()); m_bytes > m_budget && entry != m_entries.begin();) {
        const auto older = std::prev(entry);
        if (!m_isSounding(*entry->chunk)) {
            m_bytes -= entry->chunk->alen;
            m_entries.erase(entry);
        }
        entry = older;
    }
}

}  // namespace engine
