// The decoded sound effects that played last, within a budget of bytes. The least recently played goes first, but
// never one that still sounds: while it does, the budget may be passed.
#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace engine {

class EffectCache {
public:
    struct Deleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, Deleter>;
    using IsSounding = std::function<bool(const Mix_Chunk&)>;

    EffectCache(std::size_t budget, IsSounding isSounding);

    // Null when the effect is not kept. Counts as a use.
    Mix_Chunk* Find(const std::string& name);
    Mix_Chunk* Add(const std::string& name, Chunk chunk);
    void Clear();

private:
    struct Entry {
        std::string name;
        Chunk chunk;
    };

    void Trim();

    std::size_t m_budget;
    IsSounding m_isSounding;
    std::list<Entry> m_entries;  // the most recently played first
    std::size_t m_bytes = 0;
};

}  // namespace engine
